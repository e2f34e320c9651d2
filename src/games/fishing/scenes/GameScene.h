#pragma once

#include "engine/scene/SceneObject.h"

namespace _Fishing {

/// One level: the shore with the viking and the fisher, the lake with the hook, its fish and items, and the panels.
void BuildGameScene(Engine::SceneObject& root);

} // namespace _Fishing
