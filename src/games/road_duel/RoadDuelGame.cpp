/*
 * Describes the game to the host: its title, data folder, icon, start-up hook and first scene.
 * Register ties each scene path to the function that builds that scene, and adds the shared
 * assets, sounds and floating text.
 */
#include "games/road_duel/RoadDuelGame.h"

#include "engine/scene/Scenes.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/resources/ResourceAssets.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/ScenePaths.h"
#include "games/road_duel/scenes/GameScene.h"
#include "games/road_duel/scenes/GridBuilderScene.h"
#include "games/road_duel/scenes/MenuScene.h"

namespace RQ {
namespace {

void Register() {
    ResourceAssets::Register();
    SoundManager::RegisterTemplate("road_duel/sounds");
    FeedbackTemplates::RegisterFloatingText();
    // FirstScene in Game() names one of these paths, so its builder must be registered here.
    Scenes::Register(ScenePaths::Game, BuildGameScene);
    Scenes::Register(ScenePaths::MainMenu, BuildMenuScene);
    Scenes::Register(ScenePaths::GridBuilder, BuildGridBuilderScene);
}

} // namespace

// Register is handed over as a function for the host to call; nothing is registered here.
GameDefinition Game() {
    // The folder and store of the other games: our keys carry no prefix.
    return {.Title = "Road Duel",
            .DataFolderName = "Kitbag",
            .Icon = "road_duel/art/icons/gold",
            .Register = Register,
            .OnProcessStart = Prefs::CheckBuildSignature,
            .FirstScene = ScenePaths::MainMenu};
}

} // namespace RQ
