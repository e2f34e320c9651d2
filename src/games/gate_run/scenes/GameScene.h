#pragma once

#include "engine/scene/SceneObject.h"

namespace VJ {

/// "__VJ/Scenes/VJGame": the menu and the run of one stage.
void BuildGameScene(Engine::SceneObject& root);

} // namespace VJ
