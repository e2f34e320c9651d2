#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The first scene: the splash, and the services that outlive it.
void BuildLoaderScene(SceneObject& root);

} // namespace Kitbag
