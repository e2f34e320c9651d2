#pragma once

namespace Engine {
class SceneObject;
}

namespace RQ {

/// "__RQ/Scenes/RQMainMenu": the hero pickers, the play button with its opponent search, and the skill tree's tab.
void BuildMenuScene(Engine::SceneObject& root);

} // namespace RQ
