/*
 * Names the upgrades that a card can sell; a card's type selects its level, labels and purchase.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

enum class VJInGameUpgradeType { None = 0, Health = 10, Armor = 20, Attack = 30, EnergyGen = 40, BombDamage = 50 };
ENUM_NAMES(VJInGameUpgradeType, None, Health, Armor, Attack, EnergyGen, BombDamage)

} // namespace VJ
