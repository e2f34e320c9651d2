/*
 * Assigns layers to whole object trees by walking down from the root, either overwriting each
 * layer or switching only those that decide the view.
 */
#include "games/fishing/scenes/Layers.h"

#include "engine/scene/SceneObject.h"

namespace _Fishing {

void Layers::SetLayerOfTree(Engine::SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (Engine::SceneObject* child : root.Children())
        SetLayerOfTree(*child, layer);
}

void Layers::ShowIn(Engine::SceneObject& root, int view) {
    // Layers 8 to 10 fail this test and are kept, but their children are still visited.
    if (const int layer = root.Layer(); layer == 0 || layer == ShoreView || layer == LakeView)
        root.SetLayer(view);
    for (Engine::SceneObject* child : root.Children())
        ShowIn(*child, view);
}

} // namespace _Fishing
