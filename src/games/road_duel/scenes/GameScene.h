#pragma once

#include "engine/scene/SceneObject.h"

namespace RQ {

/// A match: the board of a level in 3D, both roads and their items, and the purses.
void BuildGameScene(Engine::SceneObject& root);

} // namespace RQ
