/*
 * Describes the game to the engine host as one GameDefinition: a title, an icon, a first scene and
 * three hooks. Register hands configs, texts, sounds, the consent popup and the scene builders to
 * their registries, StartProcess settles leftovers, and ReadAhead reads a large table early. The
 * hooks are passed as plain functions and nothing here calls them, so the host decides when each
 * one runs.
 */
#include "games/kitbag/KitbagGame.h"

#include "engine/scene/Scenes.h"
#include "framework/core/DruneAppConfiguration.h"
#include "framework/core/consent/ConsentInitializer.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/SoundManager.h"
#include "framework/localization/LocalizationData.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/config/BagConfig.h"
#include "games/kitbag/config/BattlefieldConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/PromisedRewards.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/loader/ConsentPopup.h"
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/run/ReviveConfig.h"
#include "games/kitbag/scenes/battle/BattleScene.h"
#include "games/kitbag/scenes/loader/LoaderScene.h"
#include "games/kitbag/scenes/menu/MenuScene.h"
#include "games/kitbag/scenes/shop/ShopTemplates.h"
#include "games/kitbag/scenes/tools/GridBuilderScene.h"
#include "games/kitbag/talents/QXSkillTreeConfig.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

// A scene is tied to its builder by a path constant, so a new scene needs a line here as well as
// an entry in ScenePaths.
void Register() {
    DruneAppConfiguration::Register("kitbag/app.json");
    ConsentInitializer::RegisterTemplate(AddConsentPopup);
    LocalizationData::Register("kitbag/texts");
    Publisher::Services::RegisterContent();
    Tables::Register();
    BagConfig::Register();
    BattlefieldConfig::Register();
    EquipmentTables::Register();
    QXSkillTreeConfig::Register();
    QXShopLoadoutPackConfig::Register();
    ReviveConfig::Register();
    RegisterShop();
    SoundManager::RegisterTemplate("kitbag/sounds");
    FeedbackTemplates::RegisterFloatingText();
    Scenes::Register(ScenePaths::Battle, BuildBattleScene);
    Scenes::Register(ScenePaths::MainMenu, BuildMenuScene);
    Scenes::Register(ScenePaths::Loader, BuildLoaderScene);
    Scenes::Register(ScenePaths::GridBuilder, BuildGridBuilderScene);
}

/// What the last process promised or took and could not deliver is settled before anything is shown.
void StartProcess() {
    Prefs::CheckBuildSignature();
    PromisedRewards::PayOwed();
    QXSaveManager::RefundSpendingBeyondSave();
}

/// The loader's scene points the first lesson at the first world, and reading the worlds takes a while.
void ReadAhead() {
    // The result is dropped, because the call is made only for the reading that it sets off.
    Tables::Worlds();
}

} // namespace

GameDefinition Game() {
    // Designated initialisers must follow the order in which GameDefinition declares its members.
    // FirstScene uses a path that Register has tied to a builder.
    return {.Title = "Kitbag",
            .DataFolderName = "Kitbag",
            .Icon = "kitbag/art/menu/window-icon",
            .Register = Register,
            .OnProcessStart = StartProcess,
            .ReadAhead = ReadAhead,
            .FirstScene = ScenePaths::Loader,
            .DrawsMeshes = false};
}

} // namespace Kitbag
