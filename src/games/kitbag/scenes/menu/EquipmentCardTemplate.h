#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"

namespace Kitbag {

inline constexpr float EquipmentCardSize = 184.f;

/// An item's card, to be filled by `Setup`.
Template<DruneEquipableItem> EquipmentCardTemplate();

} // namespace Kitbag
