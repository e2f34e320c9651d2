#pragma once

#include "games/kitbag/units/AimedShot.h"

namespace Kitbag {

/// How each of the weapons is used.
const OrderedMap<QXPlaceableName, QXSoldierState>& AttackStateByWeapon();
/// For every weapon that is no melee weapon, since under a parachute they are all fired like guns.
std::shared_ptr<const MuzzleFlashes> MuzzleFlashByWeapon();

} // namespace Kitbag
