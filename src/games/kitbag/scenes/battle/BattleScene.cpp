/*
 * Assembles the whole battle scene under one root. It first makes the camera and the run
 * controller with its managers, then packs the game and the screen areas into a BattleStage, and
 * hands that to one builder after another. Each builder may rely on what earlier steps stored in
 * the game, so the order of the calls is part of the design.
 */
#include "games/kitbag/scenes/battle/BattleScene.h"

#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXCameraScaler.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXEnableByWorld.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/scenes/battle/BagBuilder.h"
#include "games/kitbag/scenes/battle/CastleBuilder.h"
#include "games/kitbag/scenes/battle/EndingBuilder.h"
#include "games/kitbag/scenes/battle/HudBuilder.h"
#include "games/kitbag/scenes/battle/TutorialBuilder.h"
#include "games/kitbag/scenes/battle/UnitsBuilder.h"
#include "games/kitbag/scenes/common/Backdrops.h"
#include "games/kitbag/scenes/common/LastingServices.h"
#include "games/kitbag/scenes/shop/DiamondPopupBuilder.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using namespace BattleLayout;

/// Down to below the lowest that the camera pans.
constexpr float WallHeight = 54.f;
/// A narrower window would show more than there is of sky and wall.
constexpr float NarrowestAspect = 9.f / 21.f;

void AddCamera(SceneObject& root) {
    Camera& camera = root.AddChild("Camera", CameraPosition).Add<Camera>();
    camera.Background = Palette::DarkPanel;
    // The width that a 9:16 window shows at a height of 54, as 54 times 9/16 is 30.375.
    camera.MinWidth = NarrowestView;
    camera.MinAspect = NarrowestAspect;
    QXCameraScaler& scaler = camera.Object().Add<QXCameraScaler>();
    scaler._camera = camera;
    // The view starts at the scaler's smallest size, so camera and scaler agree from the
    // beginning.
    camera.OrthographicSize = scaler._minSize;
}

/// They mark the first world as the training ground.
void AddPracticeTargets(SceneObject& scenery) {
    SceneObject& targets = scenery.AddChild("PracticeTargets", {0.5f, LaneTop - 0.6f, 0.f});
    targets.Add<SpriteRenderer>("kitbag/art/worlds/props/targets", BackdropOrder + 1);
    targets.Add<QXEnableByWorld>()._selectedWorld = 0;
}

SceneObject& AddScenery(SceneObject& root) {
    SceneObject& scenery = root.AddChild("Scenery");
    // The wall is placed by its middle: 30 less 27 puts it at y 3, so it reaches from the ground
    // line at 30 down to -24.
    scenery.AddChild("Wall", {CenterX, GroundY - WallHeight / 2.f, 0.f})
        .Add<SpriteRenderer>("kitbag/art/bag/wall", WallOrder)
        .SetTiled({SceneWidth, WallHeight});
    AddEnvironment(scenery, {CenterX, GroundY, 0.f}, BackdropOrder);
    AddPracticeTargets(scenery);
    return scenery;
}

QXDifficultyManager& AddDifficulty(SceneObject& parent) {
    QXDifficultyManager& difficulty = parent.Add<QXDifficultyManager>();
    // The bounds run from the castle at x 0.2 to the enemies' entry at x 33, beyond the right edge
    // of every window.
    difficulty._leftBound = parent.AddChild("LeftBound", CastlePosition);
    difficulty._rightBound = parent.AddChild("RightBound", Right * EnemyEntryX);
    return difficulty;
}

// Makes the managers that the later builders expect to find in the game, among them the save
// manager and the grid pivot that BuildBag uses at once.
QXGameManager& AddRunController(SceneObject& root) {
    SceneObject& run = root.AddChild("Run");
    QXGameManager& game = run.Add<QXGameManager>();
    game.EnemyAIController = run.Add<QXEnemyAIController>();
    game.SaveManager = run.Add<QXSaveManager>();
    game.DifficultyManager = AddDifficulty(run);
    // The game keeps the addresses of the tables and no copies, so the tables have to outlive it.
    game.SoldierVisualsConfig = &Tables::SoldierVisuals();
    game.TalentConfig = &Tables::Talents();
    game.WeaponConfig = &Tables::Weapons();
    // Hangs on the scene's root at the grid's top edge. The bag's builder puts the grid under it,
    // so that scaling this object scales the grid.
    game.GridScalePivot = root.AddChild("GridPivot", GridPivot);
    game.Environment = AddScenery(root);
    return game;
}

} // namespace

void BuildBattleScene(SceneObject& root) {
    AddLastingServices(root);
    // A world that is already chosen is left alone; the list is read only when there is none. This
    // comes before the run controller and the HUD are made.
    if (!QXWorldSelectorUI::CurrentWaveConfig)
        QXWorldSelectorUI::ListWorlds();
    AddCamera(root);
    QXGameManager& game = AddRunController(root);
    RectTransform& hud = AddScreen(root, "Hud", HudOrder);
    game.Canvas = hud.Get<Canvas>();
    // The stage holds only references and ends with this function, while the objects stay in the
    // scene. A builder may keep the objects, but not the stage itself.
    const BattleStage stage{root,
                            game,
                            hud,
                            AddScreen(root, "Popups", PopupOrder),
                            AddBox(hud, "UniqueSlot", UniqueButtonSpot),
                            AddBox(hud, "SummonSlot", SummonButtonSpot)};
    // Components wake in this order.
    BuildHud(stage);
    BuildUnits(stage);
    // Writes the castle into the game's SoldierSpawner, which AddRunController does not set, so
    // the spawner must be in place by now.
    BuildCastle(stage);
    BuildBag(stage);
    BuildTutorial(stage);
    BuildEnding(stage);
    BuildDiamondPopup(stage);
}

} // namespace Kitbag
