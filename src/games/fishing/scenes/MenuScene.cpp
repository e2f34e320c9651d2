#include "games/fishing/scenes/MenuScene.h"

#include "games/fishing/Namespaces.h"

namespace _Fishing {

void BuildMenuScene(SceneObject& root) {
    root.AddChild("Menu");
}

} // namespace _Fishing
