/*
 * Names the kinds of enemy and numbers them so that a boss can be told by its value alone.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

// A new boss needs a value of 100 or more, and a new kind belongs in the name list below too.
enum class VJEnemyType {
    None = 0,
    Skeleton = 10,
    SkeletonWarrior = 12,
    Orc = 20,
    OrcFemale_2 = 22,
    OrcElite = 25,
    OrcTank_3 = 27,
    OrcFemaleTank_4 = 28,
    Zombie = 30,
    ZombieTank = 35,
    SkeletonArcher = 40,
    DemonImp = 50,
    DemonicWarrior = 60,
    GolemBoss_1 = 100,
    PurpleGolemBoss_2 = 105,
    DemonicBoss_4 = 110,
    MinotaurBoss_3 = 120,
};
ENUM_NAMES(VJEnemyType, None, Skeleton, SkeletonWarrior, Orc, OrcFemale_2, OrcElite, OrcTank_3, OrcFemaleTank_4, Zombie,
           ZombieTank, SkeletonArcher, DemonImp, DemonicWarrior, GolemBoss_1, PurpleGolemBoss_2, DemonicBoss_4,
           MinotaurBoss_3)

constexpr bool IsBoss(VJEnemyType type) {
    // DemonicWarrior at 60 is no boss, GolemBoss_1 at 100 is.
    return int(type) >= 100;
}

} // namespace VJ
