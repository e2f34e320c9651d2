#include "games/sandbox/SandboxGame.h"

#include "engine/scene/Scenes.h"
#include "framework/prefs/Prefs.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/ScenePaths.h"
#include "games/sandbox/scenes/YardScene.h"
#include "games/sandbox/yard/YardContent.h"

namespace Yard {
namespace {

void Register() {
    YardContent::Register();
    Scenes::Register(ScenePaths::Yard, BuildYardScene);
}

} // namespace

GameDefinition Game() {
    // The folder and store of the other games: the framework's keys carry no prefix.
    return {.Title = "Yard",
            .DataFolderName = "Kitbag",
            .Icon = "sandbox/art/wood",
            .Register = Register,
            .OnProcessStart = Prefs::CheckBuildSignature,
            .FirstScene = ScenePaths::Yard};
}

} // namespace Yard
