#pragma once

#include "engine/scene/SceneObject.h"

namespace _Fishing {

/// The list of levels, the wallet and the way into the selected level.
void BuildMenuScene(Engine::SceneObject& root);

} // namespace _Fishing
