/*
 * Runs one drag of a tower from the button's press to the release over the board.
 * StartPlacingTower makes the tower, OnFrame keeps it under the pointer, and a timed loop probes
 * downward from it and records either a free cell or an occupied one. On release HandlePlacement
 * probes once more, picks a target and either hands the tower to the cell and charges for it, or
 * destroys it at no cost. Probes start from the tower's position, so that must be set before the
 * loop begins.
 */
#include "games/road_duel/towers/RQTowerPlacementManager.h"

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/towers/RQTowerBase.h"
#include "games/road_duel/towers/RQTutorialTowerSlots.h"

namespace RQ {
namespace {

/// How far down from a dragged tower a cell is looked for.
constexpr float ProbeLength = 10.f;
constexpr float HighlightInterval = 0.1f;

} // namespace

void RQTowerPlacementManager::OnStart() {
    _mainCamera = Ref(Camera::Main());
    // The pointer's ray is cut at the height where the tower floats, not at the ground.
    _groundPlane = Plane::Through({0.f, DragHeight, 0.f}, Up);
}

RQTowerBase& RQTowerPlacementManager::MakeTower(RQTowerType type, RQTheme theme, ObjectRef parent) const {
    for (const Template<RQTowerBase>& tower : _towerTemplates) {
        // The first template of the type wins. The caller gets a themed tower that is not yet
        // activated.
        if (tower.Prototype().Type != type)
            continue;
        RQTowerBase& made = tower.InstantiateUnder(parent);
        made.SetTheme(theme);
        return made;
    }
    throw std::logic_error("no tower template of type " + std::string(NameOf(type)));
}

void RQTowerPlacementManager::StartPlacingTower(RQTowerType type) {
    if (_isPlacingTower)
        return;
    _currentTower = Ref(MakeTower(type, RQGameManager::Instance->PlayerTheme(), Object()));
    _isPlacingTower = true;
    // Moves the tower before the loop begins, or the first probe would start from where it was
    // made.
    FollowPointer();
    _cellHighlightSequence.Kill();
    // Real time keeps the loop going while the tutorial has stopped the clock.
    _cellHighlightSequence =
        Sequence(this).Call([this] { HighlightCell(); }).Wait(HighlightInterval).Forever().RealTime();
}

Sprite RQTowerPlacementManager::GetTowerIcon(RQTheme theme, RQTowerType type) const {
    // Anything but Slow and Attack, None included, gets a gold icon.
    const auto& icons = type == RQTowerType::Slow     ? _slowTowerIcons
                        : type == RQTowerType::Attack ? _attackTowerIcons
                                                      : _goldTowerIcons;
    const auto icon = icons.find(theme);
    return icon == icons.end() ? Sprite() : icon->second;
}

void RQTowerPlacementManager::OnFrame() {
    if (!_isPlacingTower)
        return;
    FollowPointer();
    if (Input::ButtonWentUp(Input::PointerButton::Left))
        HandlePlacement();
}

void RQTowerPlacementManager::FollowPointer() {
    if (!_currentTower || !_mainCamera)
        return;
    const Ray ray = _mainCamera->ScreenToRay(Input::PointerPosition());
    // A ray that misses the plane leaves the tower where it was.
    const std::optional<float> distance = _groundPlane.Intersect(ray);
    if (!distance)
        return;
    const Vec3 point = ray.Origin + ray.Direction * *distance;
    // The offset's y moves the tower along z: a hit at (2, 3, 5) with the default offset puts it
    // at (1, 3, 6).
    _currentTower->Object().SetPosition({point.x + _mouseOffset.x, DragHeight, point.z + _mouseOffset.y});
}

void RQTowerPlacementManager::HighlightCell() {
    // Both results are cleared first, so at most one of them is set after a probe, and neither
    // when it finds no cell.
    SetHighlight(nullptr);
    _occupiedCell = {};
    if (!_currentTower)
        return;
    const std::optional<RayHit> hit = Physics::Probe(_currentTower->Object().Position(), ProbeLength, _cellLayer);
    RQCell* cell = hit ? hit->Object().GetInParents<RQCell>() : nullptr;
    if (!cell)
        return;
    if (cell->Data->Type == RQCellType::None)
        SetHighlight(cell);
    else
        _occupiedCell = Ref(*cell);
}

void RQTowerPlacementManager::SetHighlight(RQCell* cell) {
    if (_highlightedCell)
        _highlightedCell->SetGlowActive(false);
    _highlightedCell = cell ? Ref(*cell) : Ref<RQCell>();
    if (cell)
        cell->SetGlowActive(true);
}

RQCell* RQTowerPlacementManager::PlacementTarget() const {
    if (_highlightedCell)
        return _highlightedCell.Get();
    if (!_occupiedCell || !RQGameManager::Instance->CurrentGrid)
        return nullptr;
    // Let go over a road or a tower, the tower takes the free slot above or else below it.
    const RQGrid& grid = *RQGameManager::Instance->CurrentGrid;
    const CellData& occupied = *_occupiedCell->Data;
    // From an occupied (4, 6) this tries (4, 7), then (4, 5), and takes the first that exists and
    // is free.
    for (const int row : {occupied.CoordZ + 1, occupied.CoordZ - 1})
        if (RQCell* cell = grid.GetCell(occupied.CoordX, row); cell && cell->Data->Type == RQCellType::None)
            return cell;
    return nullptr;
}

bool RQTowerPlacementManager::FitsTutorial(RQTowerType type, const RQCell& cell) const {
    if (Store::GetInt(GameFTUECompletedKey) == 1)
        return true;
    static const RQTutorialTowerSlots defaultSlots;
    // With no tutorial set, its default slots still hold.
    const RQTutorialTowerSlots& slots = _ftueGame ? *_ftueGame : defaultSlots;
    return slots.Accepts(type, {cell.Data->CoordX, cell.Data->CoordZ});
}

void RQTowerPlacementManager::HandlePlacement() {
    _cellHighlightSequence.Kill();
    // The loop reads the cell every 0.1 s; the finger may have reached its slot since.
    HighlightCell();
    RQCell* target = PlacementTarget();
    const RQTowerType type = _currentTower ? _currentTower->Type : RQTowerType::None;
    // A slot the tutorial refuses is treated like no slot at all.
    if (target && !FitsTutorial(type, *target)) {
        SetHighlight(nullptr);
        target = nullptr;
    }
    if (!target || !_currentTower) {
        if (_currentTower)
            Destroy(_currentTower->Object());
        StopPlacing();
        SoundManager::PlayClip("CannotPlaceTower", {.volume = 1.f});
        HapticsManager::PlayHaptic(HapticPreset::RigidImpact);
        return;
    }
    target->GetTower(*_currentTower, RQTeam::Player);
    LevelStat* stat = nullptr;
    // The cost is read before the level goes up, so the purchase is charged at its own level.
    const int cost = _goldManager->GetTowerCost(type, RQTeam::Player, stat);
    if (stat)
        stat->SetLevel(stat->Level() + 1);
    RQGoldManager::AddGold(RQTeam::Player, -cost);
    HapticsManager::PlayHaptic(HapticPreset::MediumImpact);
    StopPlacing();
    SetHighlight(nullptr);
    _occupiedCell = {};
}

void RQTowerPlacementManager::StopPlacing() {
    _cellHighlightSequence.Kill();
    _isPlacingTower = false;
    // Drops only the reference: a placed tower lives on with its cell, and a refused one has been
    // destroyed already.
    _currentTower = {};
}

void RQTowerPlacementManager::OnDestroy() {
    _cellHighlightSequence.Kill();
}

} // namespace RQ
