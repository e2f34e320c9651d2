#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Plays the world that the menu chose or, when it is launched directly, the stored one.
void BuildBattleScene(SceneObject& root);

} // namespace Kitbag
