#pragma once

#include "games/kitbag/castle/QXCastleVisualizer.h"
#include "widgets/Spot.h"

namespace Kitbag {

/// The castle's picture over a line with its attack and health.
QXCastleVisualizer& BuildCastleVisualizer(SceneObject& parent, const Spot& spot);

} // namespace Kitbag
