#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/bag/IPlaceable.h"

namespace Kitbag {

/// Every hero, every weapon, and the cell tile at each of its levels. Instances are named after what they are.
std::vector<Template<IPlaceable>> PlaceableTemplates();

} // namespace Kitbag
