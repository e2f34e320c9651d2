#pragma once

#include "engine/render/ParticleSystem.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// A burst from the parent's middle, to be played when something has gained a level.
ParticleSystem& AddUpgradeSparkles(SceneObject& parent);

} // namespace Kitbag
