/*
 * Assembles the whole game scene under one root and then wires its parts into the game manager.
 * The build order follows what each step needs: the run comes first, the loading screen before the
 * run screens and the menu that refer to it, and the menu after the run screens, whose energy
 * manager its upgrade cards use. The tutorial and the icon flights come last of the menu steps
 * because they point at objects that BuildMenu has made.
 */
#include "games/gate_run/scenes/GameScene.h"

#include "engine/ui/Button.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/menu/VJEndUI.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/menu/VJMainMenu.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/scenes/BackdropBuilder.h"
#include "games/gate_run/scenes/GameArt.h"
#include "games/gate_run/scenes/MenuBuilder.h"
#include "games/gate_run/scenes/RunScreensBuilder.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"
#include "games/gate_run/tutorial/VJMenuFTUEManager.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

// Above the menu (20) and the tutorial hand (45), below the loading screen (60).
constexpr int SettingsOrder = 55;
constexpr int MenuHandOrder = 45;

void AddMenuTutorial(SceneObject& root, const VJMenuParts& menu, Ref<VJLoadingScreen> loading) {
    VJMenuFTUEManager& tutorial = root.AddChild("MenuFTUEManager").Add<VJMenuFTUEManager>();
    Image& blocker = AddImage(*menu.Canvas, "FTUEClickBlocker", Stretched(), {}, Palette::Dimmer.WithAlpha(0.45f));
    // It takes presses, so while it is shown they stop here. It starts hidden, and is added once
    // BuildMenu has filled the canvas, which puts it after the menu's own children.
    blocker.SetTakesPresses(true);
    blocker.Object().SetActive(false);
    tutorial.FTUEClickBlocker = blocker.Object();
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(MenuHandOrder);
    tutorial.MenuCanvas = menu.Canvas;
    tutorial.SettingsButton = menu.SettingsButton;
    tutorial.EnergyGenCard = menu.Cards.EnergyGen;
    tutorial.AttackCard = menu.Cards.Attack;
    tutorial.DefenceCard = menu.Cards.Armor;
    tutorial.HealthCard = menu.Cards.Health;
    tutorial.StartButton = menu.StartButton;
    tutorial.LoadingScreen = loading;
}

void AddIconFlights(SceneObject& root, const VJMenuParts& menu) {
    // The paths are looked up by object name, so they must match the names AddTopBar gives:
    // "TopBar", then "Gold" or "Diamond".
    const auto target = [&menu](const char* name) { return menu.Canvas->Object().Find(name)->AsRect(); };
    FeedbackTemplates::AddIconFlights(
        root,
        {{.Type = UIParticleType::Gold, .Sprite = GameArt::Gold, .TargetRect = target("TopBar/Gold/Icon")},
         {.Type = UIParticleType::Diamond, .Sprite = GameArt::Diamond, .TargetRect = target("TopBar/Diamond/Icon")}});
}

} // namespace

void BuildGameScene(SceneObject& root) {
    const VJRunParts run = BuildRun(root);
    BuildBackdrops(run);
    VJLoadingScreen& loading = BuildLoadingScreen(root);
    const VJRunScreens screens = BuildRunScreens(root, run, loading);
    const VJMenuParts menu = BuildMenu(root, *screens.EnergyManager, loading);
    AddMenuTutorial(root, menu, loading);
    AddIconFlights(root, menu);
    // The menu and the run each have a settings button, and each button gets a popup of its own.
    BuildSettings(root, *menu.SettingsButton, SettingsOrder);
    BuildSettings(root, *screens.SettingsButton, SettingsOrder);

    VJGameManager& game = *run.GameManager;
    game.EnergyManager = screens.EnergyManager;
    game.ChestManager = screens.ChestManager;
    game.MainMenu = menu.Menu;
    game.EndUI = screens.EndUI;
    game.LoadingScreen = loading;
    game.FTUEManager = screens.FTUEManager;
    game._inGameSettingsButton = screens.SettingsButton->Object();
    // The scene opens on the menu, so the run's button starts hidden.
    game._inGameSettingsButton->SetActive(false);
}

} // namespace VJ
