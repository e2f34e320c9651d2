#pragma once

#include "engine/core/EnumNames.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

/// What a gate promises the next stage's chest. `Energy` and `Item` are never offered.
enum class VJGateType {
    None = 0,
    Coin = 10,
    Defense = 20,
    Attack = 30,
    Health = 40,
    Energy = 50,
    Skill = 60,
    Item = 70,
    Boss = 80,
    Random = 90,
};
ENUM_NAMES(VJGateType, None, Coin, Defense, Attack, Health, Energy, Skill, Item, Boss, Random)

} // namespace VJ
