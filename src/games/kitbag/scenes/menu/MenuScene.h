/*
 * Declares the call that builds the menu under a root.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

void BuildMenuScene(SceneObject& root);

} // namespace Kitbag
