#pragma once

#include "games/kitbag/config/QXEnvironment.h"

namespace Kitbag {

/// A hidden backdrop for every environment, and the switch that shows the played world's.
QXEnvironment& AddEnvironment(SceneObject& parent, Vec3 position, int sortingOrder);

} // namespace Kitbag
