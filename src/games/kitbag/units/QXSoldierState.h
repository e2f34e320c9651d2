/*
 * Numbers the states of a soldier, with gaps between the values; ENUM_NAMES repeats them by name,
 * so a new state has to be entered in both lists.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace Kitbag {

enum class QXSoldierState {
    Walk = 0,
    Idle = 5,
    Parachute = 8,
    MeleeAttack = 10,
    ShieldAttack = 11,
    RangedAttack = 20,
    ThrowAttack = 25,
    LauncherAttack = 26,
    ProjectileThrowAttack = 27,
    Dead = 30,
    Connection = 35,
    Win = 40,
    TankWalk = 100,
    TankAttack = 110,
};
ENUM_NAMES(QXSoldierState, Walk, Idle, Parachute, MeleeAttack, ShieldAttack, RangedAttack, ThrowAttack, LauncherAttack,
           ProjectileThrowAttack, Dead, Connection, Win, TankWalk, TankAttack)

} // namespace Kitbag
