/*
 * Identifies the talents. A new type needs an entry in the talent table, which is checked for
 * exactly one of each, and a case in `GetTalentEffectText`. The name also completes the default
 * icon path, as in `talent@Luck`.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The talents. Their names are the stems of stored keys.
enum class QXTalentType {
    DamageIncrease = 0,
    BaseHPIncrease = 10,
    AttackSpeedIncrease = 20,
    SpawnRateIncrease = 30,
    DiamondOnKill = 40,
    GoldOnKill = 50,
    SoldierHPIncrease = 60,
    DamageToBossIncrease = 70,
    MeleeWeaponDamageIncrease = 80,
    RangedWeaponDamageIncrease = 90,
    UniqueItemCostDecrease = 100,
    Luck = 110,
};
ENUM_NAMES(QXTalentType, DamageIncrease, BaseHPIncrease, AttackSpeedIncrease, SpawnRateIncrease, DiamondOnKill,
           GoldOnKill, SoldierHPIncrease, DamageToBossIncrease, MeleeWeaponDamageIncrease, RangedWeaponDamageIncrease,
           UniqueItemCostDecrease, Luck)

} // namespace Kitbag
