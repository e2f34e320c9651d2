#pragma once

namespace Engine {
class SceneObject;
}

namespace _Fishing::Layers {

/// Fish colliders, which the hook hooks.
inline constexpr int Fish = 8;
/// The hook's trigger, which lake items answer to.
inline constexpr int Hook = 9;
inline constexpr int Items = 10;
/// Drawn only by the shore's camera, or only by the lake's: each would otherwise draw the other's scenery too.
inline constexpr int ShoreView = 11;
inline constexpr int LakeView = 12;

/// Puts the object and everything under it on that layer.
void SetLayerOfTree(Engine::SceneObject& root, int layer);

/// Has only the camera of that view draw the object and what is under it; what the hook and the items touch by
/// (`Fish`, `Hook`, `Items`) stays on its layer. A fish swims in the lake's view and lands in the shore's: the shore's
/// camera would otherwise light and set up every fish under the ice, where none shows.
void ShowIn(Engine::SceneObject& root, int view);

} // namespace _Fishing::Layers
