/*
 * Assembles a playable level and connects its parts; it runs no game logic itself. The manager
 * comes first, and the shore, spawner, viking and lake follow in the order in which each needs the
 * ones before it. Their references are handed to the manager as they appear, and the panels and
 * the tutorial come last because they need the finished viking, spawner and Play button.
 */
#include "games/fishing/scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "framework/resources/GlobalInventory.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/enemies/EnemyBuilder.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/scenes/LakeBuilder.h"
#include "games/fishing/scenes/Layers.h"
#include "games/fishing/scenes/ShoreBuilder.h"
#include "games/fishing/scenes/TutorialBuilder.h"
#include "games/fishing/scenes/ViewSplit.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "games/fishing/upgrades/UpgradesBuilder.h"
#include "games/fishing/viking/PlayerViking.h"
#include "games/fishing/viking/VikingBuilder.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

/// The share of the screen's height that the shore's view takes at the top.
constexpr float ShoreViewShare = 0.48f;
// The wave display is placed from this height too, so a taller HUD pushes it down.
constexpr float HudHeight = 300.f;
constexpr float BottomPanelHeight = 700.f;

/// The upgrade cards and, under them, Play. Before the first wave only Play shows.
void AddBottomPanel(RectTransform& screen, GameManager& manager) {
    RectTransform& panel = AddBox(screen, "BottomPanel", BottomBand(0.f, BottomPanelHeight));
    manager.BottomPanel = Ref<SceneObject>(panel.Object());
    manager.UpgradeManager = Ref(AddUpgradeCards(panel));
    const ButtonParts play =
        AddButton(panel, "PlayButton", Inside(Anchor::Bottom, {0.f, 70.f}, {480.f, 170.f}), {.title = "PLAY"});
    manager.PlayButton = Ref(play.Control);
}

// Builds both outcomes up front; the manager later fills in the one that applies.
void AddEndPanels(SceneObject& root, GameManager& manager) {
    RectTransform& overlay = AddScreen(root, "EndCanvas", 30);
    const Ref<GameManager> run(manager);
    const auto addPanel = [&overlay, run](bool victory) -> EndUI& {
        const EndPanelParts parts = AddEndPanel(overlay, victory);
        // The handler has no owner to end its subscription, so it holds its own reference to the
        // manager and checks it on each click. The overlay is captured by reference only because
        // the lambda is used up within this function.
        parts.ReturnButton.OnClick.Subscribe(nullptr, [run] {
            if (run)
                run->ReturnToMainMenu();
        });
        return parts.Panel;
    };
    manager.VictoryUI = Ref(addPanel(true));
    manager.DefeatUI = Ref(addPanel(false));
}

} // namespace

void BuildGameScene(SceneObject& root) {
    // The wallet that the end panel pays into, the same object as in every scene that shows tokens.
    AddGlobalInventory(root);
    GameManager& manager = root.AddChild("GameManager").Add<GameManager>();
    // The stored index is read once here, so a later change of the selection does not affect the
    // level being built.
    manager.Level = &LevelConfig::At(GameManager::SelectedLevelIndex());

    ShoreParts shore = AddShore(root);
    EnemySpawner& spawner = AddEnemySpawner(root, shore.EnemySpawnPoints);
    PlayerViking& viking = AddViking(root, shore.VikingPosition, spawner);
    // The viking needs the spawner when it is built, so the reference back can only be set
    // afterwards.
    spawner.PlayerViking = Ref(viking);
    // Has to follow the building of the viking, since it reaches only the children that exist by
    // now.
    Layers::SetLayerOfTree(viking.Object(), Layers::ShoreView);
    manager.EnemySpawner = Ref(spawner);
    manager.PlayerViking = Ref(viking);
    Hook& hook = AddLake(root, shore, viking, ShoreViewShare);
    manager.Hook = Ref(hook);
    ViewSplit& split = root.AddChild("ViewSplit").Add<ViewSplit>();
    split.Shore = Ref(shore.ShoreCamera);
    // AddLake returns only the hook, so its camera is looked up by name. Renaming or moving that
    // object breaks this line, which does not check the result.
    split.Lake = Ref(*root.Find("LakeCamera")->Get<Camera>());

    RectTransform& screen = AddScreen(root, "GameCanvas", 10);
    AddVikingHud(AddBox(screen, "Hud", TopBand(0.f, HudHeight)), viking);
    AddWaveDisplay(screen, spawner, HudHeight + 10.f);
    AddBottomPanel(screen, manager);
    AddEndPanels(root, manager);
    // Needs the Play button, so it must come after AddBottomPanel.
    AddTutorial(AddScreen(root, "TutorialCanvas", 20), *manager.PlayButton);
}

} // namespace _Fishing
