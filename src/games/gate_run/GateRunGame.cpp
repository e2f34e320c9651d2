/*
 * Describes the gate-run game to the host: its title, data folder and icon, the function that
 * registers its content, and the scene it starts with.
 */
#include "games/gate_run/GateRunGame.h"

#include "engine/scene/Scenes.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "games/gate_run/Namespaces.h"
#include "games/gate_run/ScenePaths.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/economy/VJPriceTable.h"
#include "games/gate_run/scenes/GameScene.h"
#include "games/gate_run/scenes/RunBuilder.h"

namespace VJ {
namespace {

// The scene is registered under the same path that Game() names as FirstScene, so the two have to
// change together. The tables and sounds are registered here too, for the scene to use.
void Register() {
    SoundManager::RegisterTemplate("gate_run/sounds");
    RegisterRunContent();
    VJRewardInfos::Register();
    VJPriceTable::Register();
    FeedbackTemplates::RegisterFloatingText();
    Scenes::Register(ScenePaths::Game, BuildGameScene);
}

} // namespace

GameDefinition Game() {
    // The main game's folder and store: its keys carry a prefix, and ours do not.
    return {.Title = "Gate Run",
            .DataFolderName = "Kitbag",
            .Icon = "gate_run/art/icons/window-icon",
            .Register = Register,
            .OnProcessStart = Prefs::CheckBuildSignature,
            .FirstScene = ScenePaths::Game,
            .DrawsMeshes = false};
}

} // namespace VJ
