#include "games/kitbag/KitbagGame.h"

#include "engine/scene/Scenes.h"

namespace Kitbag {
using namespace Engine;

namespace {

constexpr const char* FirstScene = "GameLoader/Scenes/Loader";

void Register() {
    Scenes::Register(FirstScene, [](SceneObject&) {});
}

} // namespace

GameDefinition Game() {
    return {.Title = "Kitbag",
            .DataFolderName = "Kitbag",
            .Icon = "kitbag/art/menu/window-icon",
            .Register = Register,
            .FirstScene = FirstScene};
}

} // namespace Kitbag
