#include "games/fishing/FishingGame.h"

#include "engine/scene/Scenes.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/resources/ResourceAssets.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/ScenePaths.h"
#include "games/fishing/scenes/GameScene.h"
#include "games/fishing/scenes/MenuScene.h"
#include "games/fishing/viking/VikingBuilder.h"

namespace _Fishing {
namespace {

void Register() {
    SoundManager::RegisterTemplate("fishing/sounds");
    // The wallet that the end panel pays into and the menu shows.
    ResourceAssets::Register();
    RegisterCombatContent();
    Scenes::Register(ScenePaths::MainMenu, BuildMenuScene);
    Scenes::Register(ScenePaths::Game, BuildGameScene);
}

} // namespace

GameDefinition Game() {
    // The folder, store and wallet of the road duel: our keys carry no prefix.
    return {.Title = "Fishing",
            .DataFolderName = "Kitbag",
            .Icon = "fishing/art/icons/food",
            .Register = Register,
            .OnProcessStart = Prefs::CheckBuildSignature,
            .FirstScene = ScenePaths::MainMenu};
}

} // namespace _Fishing
