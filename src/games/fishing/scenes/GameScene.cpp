#include "games/fishing/scenes/GameScene.h"

#include "games/fishing/Namespaces.h"
#include "games/fishing/run/GameManager.h"

namespace _Fishing {

void BuildGameScene(SceneObject& root) {
    root.AddChild("GameManager").Add<GameManager>();
}

} // namespace _Fishing
