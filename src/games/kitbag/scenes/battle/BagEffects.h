#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

// Each plays at once and then removes itself.
Template<> MergeEffect();
/// An emblem of "kitbag/art/effects/" that rises over the board in a shower of sparkles.
Template<> SummonEffect(const char* emblem, Color color);

} // namespace Kitbag
