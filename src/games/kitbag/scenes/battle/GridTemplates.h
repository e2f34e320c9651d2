#pragma once

#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

/// A grid without cells, which are on `CellLayer` once it has them. Its corner lies at that local position.
Template<QXGrid> GridTemplate(Vec3 localPosition = Vec3(0.f));
Template<QXCell> CellTileTemplate(int level);

} // namespace Kitbag
