#pragma once

namespace Engine {
class SceneObject;
}

namespace RQ {

/// "__RQ/Scenes/RQGridBuilder": the layout tool, a grid seen from above over its controls.
void BuildGridBuilderScene(Engine::SceneObject& root);

} // namespace RQ
