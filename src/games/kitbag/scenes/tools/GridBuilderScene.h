#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The layout tool's screen. It is for developers, so its texts are not translated.
void BuildGridBuilderScene(SceneObject& root);

} // namespace Kitbag
