/*
 * Offers the mask's own layer test as a free function.
 */
#pragma once

#include "engine/physics/LayerSet.h"

namespace Drune::LayerSetExtensions {
using namespace Engine;

constexpr bool Contains(LayerSet mask, int layer) {
    return mask.Contains(layer);
}

} // namespace Drune::LayerSetExtensions
