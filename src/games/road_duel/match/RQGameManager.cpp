/*
 * Carries a match from its level to its result. Waking settles the level and the enemy hero,
 * starting builds the grid and then initialises the other systems, and a press during play becomes
 * a tower click. The death event leads into `EndTheGame`, which stores the outcome and opens the
 * end panel. Camera, scenery and number scale all derive from one measure of the grid's size, so
 * they change together.
 */
#include "games/road_duel/match/RQGameManager.h"

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/opponent/RQEnemyAIController.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "games/road_duel/screens/RQEndUI.h"
#include "games/road_duel/screens/RQPreMatchManager.h"
#include "games/road_duel/screens/RQTopBar.h"
#include "games/road_duel/towers/RQAttackTower.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"

#include <algorithm>

namespace RQ {
namespace {

/// How far a grid's width and height exceed the smallest level's 6 by 12, in the steps that the fits use.
/// Farther than anything on the board; a tap reaches every tower it meets.
constexpr float MaxTapDistance = 10000.f;

// Zero for a 6 by 12 grid and 1 on both axes for a 10 by 20 one: (10 - 6) * 0.25 and (20 - 12) *
// 0.125. Smaller grids give negative values, which the fits below accept without clamping.
Vec2 GrowthOf(int gridWidth, int gridHeight) {
    return {(float(gridWidth) - 6.f) * 0.25f, (float(gridHeight) - 12.f) * 0.125f};
}

} // namespace

void RQGameManager::OnWake() {
    Instance = Ref(this);
    _mainCamera = Ref(Camera::Main());
    FloatingBase::Init();
    // `LevelToPlay` is static and is not cleared here, so it stays in force for a later match
    // until something replaces it.
    if (LevelToPlay) {
        LevelConfig = LevelToPlay;
        EnemyHeroConfig = LevelConfig->ChooseEnemyHero();
    } else {
        EnemyHeroConfig = LevelConfig->IntendedEnemyHeroConfig;
    }
    RQHero::OnHeroDied.Subscribe(this, &RQGameManager::EndTheGame);
}

void RQGameManager::OnStart() {
    // A camera built in the same tree wakes after its scene's first components have asked for it.
    if (!_mainCamera)
        _mainCamera = Ref(Camera::Main());
    // The grid comes before every `Init` below, so `CurrentGrid` is already set when those systems
    // start. It needs the themes that `OnWake` settled.
    BuildGrid();
    if (ConveyorManager)
        ConveyorManager->Init();
    if (HeroManager)
        HeroManager->Init();
    if (EnemyAIController)
        EnemyAIController->Init();
    if (CollectibleManager)
        CollectibleManager->Init();
    if (GoldManager)
        GoldManager->Init();
    for (const Ref<RQTowerPlacementButton>& button : TowerPlacementButtons)
        if (button)
            button->Init();
    if (TopBar)
        TopBar->Init();
    if (PreMatchManager)
        PreMatchManager->Init();
}

void RQGameManager::OnFrame() {
    if (Input::PointerWentDown())
        SelectTappedAttackTower();
}

void RQGameManager::SelectTappedAttackTower() const {
    if (!_mainCamera)
        return;
    const Ray ray = _mainCamera->ScreenToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray, MaxTapDistance, AttackTowerClickLayer);
    if (!hit)
        return;
    // The collider that was hit may belong to a child of the tower, so the search climbs the
    // parents. A hit with no tower above it raises nothing.
    if (RQAttackTower* tower = hit->Object().GetInParents<RQAttackTower>())
        RQAttackTower::OnAttackTowerClicked.Raise(*tower);
}

void RQGameManager::BuildGrid() {
    GridData data = ReadGridJson(LevelConfig->GridJSON, "the level's grid");
    RQGrid& grid = _gridTemplate.InstantiateUnder(Object());
    // Set before `grid.Init`, so that code running inside it can already reach the grid through
    // `Instance`.
    CurrentGrid = Ref(grid);
    grid.Init(std::move(data), PlayerTheme(), EnemyTheme(), false);
    // `data` has been moved from by now, so the sizes are read from the grid's own copy.
    AdjustCamera(grid.Data.GridSizeX, grid.Data.GridSizeZ);
    AdjustEnvironment(grid.Data.GridSizeX, grid.Data.GridSizeZ);
    AdjustFontSize(grid.Data.GridSizeX, grid.Data.GridSizeZ);
}

// A 6 by 12 grid puts the camera at (9, 50, 1.3), a 10 by 20 one at (15, 72, 3.5). Width shifts it
// only along x, depth raises it and shifts it along z.
Vec3 RQGameManager::CameraPosition(int gridWidth, int gridHeight) {
    const Vec2 growth = GrowthOf(gridWidth, gridHeight);
    return {growth.x * 6.f + 9.f, growth.y * 22.f + 50.f, growth.y * 2.2f + 1.3f};
}

// The axis that grew more decides: 6 by 12 gives 0.67, while 10 by 12 and 10 by 20 both give 1.
float RQGameManager::FontSizeFor(int gridWidth, int gridHeight) {
    const Vec2 growth = GrowthOf(gridWidth, gridHeight);
    return std::max(growth.x, growth.y) * 0.33f + 0.67f;
}

void RQGameManager::AdjustCamera(int gridWidth, int gridHeight) {
    if (_mainCamera)
        _mainCamera->Object().SetPosition(CameraPosition(gridWidth, gridHeight));
}

// Each piece moves along one axis and keeps its other coordinates. The right one stands at x =
// -11.64 for 6 columns and 0 for 10, the top one at z = -22.7 for 12 rows and 0 for 20.
void RQGameManager::AdjustEnvironment(int gridWidth, int gridHeight) {
    const Vec2 growth = GrowthOf(gridWidth, gridHeight);
    if (_environmentRight) {
        const Vec3 at = _environmentRight->Position();
        _environmentRight->SetPosition({growth.x * 11.64f - 11.64f, at.y, at.z});
    }
    if (_environmentTop) {
        const Vec3 at = _environmentTop->Position();
        _environmentTop->SetPosition({at.x, at.y, growth.y * 22.7f - 22.7f});
    }
}

void RQGameManager::AdjustFontSize(int gridWidth, int gridHeight) {
    FontSizeMultiplier = FontSizeFor(gridWidth, gridHeight);
}

void RQGameManager::EndTheGame(RQTeam team) {
    if (_hasEnded)
        return;
    // Set before anything is stored or shown, so a second call, even one made during the steps
    // below, cannot count twice.
    _hasEnded = true;
    const bool success = team != RQTeam::Player;
    const char* key = success ? WonAmountKey : LostAmountKey;
    Store::SetInt(key, Store::GetInt(key) + 1);
    SoundManager::PlayClip(success ? "Victory" : "Defeat", {.volume = 1.f});
    HapticsManager::PlayHaptic(success ? HapticPreset::Success : HapticPreset::Failure);
    RQHero::OnHeroDied.Unsubscribe(this);
    if (_endUITemplate && MainCanvas)
        _endUITemplate.InstantiateUnder(MainCanvas).Init(success);
}

void RQGameManager::ReturnToMainMenu() {
    Scenes::Load(MainMenuScene);
}

// Covers a match left before any hero died. `Instance` is cleared only while it still points here,
// so a manager that woke later keeps its place.
void RQGameManager::OnDestroy() {
    RQHero::OnHeroDied.Unsubscribe(this);
    if (Instance.Get() == this)
        Instance = {};
}

} // namespace RQ
