#include "games/fishing/scenes/Layers.h"

#include "engine/scene/SceneObject.h"

namespace _Fishing {

void Layers::SetLayerOfTree(Engine::SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (Engine::SceneObject* child : root.Children())
        SetLayerOfTree(*child, layer);
}

} // namespace _Fishing
