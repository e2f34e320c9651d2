/*
 * Settles a drag once the piece is let go: the piece lands on grid cells, merges into another
 * piece, goes to the bottom board or returns to where it came from. HandlePlacement clears the
 * highlights of the drag, probes for a cell behind the piece and hands over to the grid rules or
 * to those beside the grid. Whichever way a drop ends, _currentPlaceable is null afterwards, so
 * the dragged piece must not be read through it once the drop is settled.
 */
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/bag/Probe.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/TutorialGates.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

namespace {

/// The merge ray sets out this far in front of the dragged piece.
constexpr float MergeProbeLead = 5.f;

QXBottomBoard& Board() {
    return *QXGameManager::Instance()->BottomBoard;
}

void SetCollidersEnabled(const IPlaceable& placeable, bool enabled) {
    for (const Ref<Collider>& collider : placeable.Colliders())
        collider->SetEnabled(enabled);
}

} // namespace

void QXInputManager::HandlePlacement() {
    QXGameManager::Instance()->GridManager->DisableAllHighlights();
    for (const Ref<IPlaceable>& placeable : PlaceablesOn(QXGridManager::BattleGrid().Cells))
        placeable->StopShaking();
    _cellsToHighlight.Clear();
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    SetNoneCellsActive(false);

    QXCell* pivot = ProbeBehind<QXCell>(_currentPlaceable->GetObject().Position(), _cellLayer);
    pivot ? DropOnGrid(*pivot) : DropBesideGrid();
}

void QXInputManager::DropOnGrid(QXCell& pivot) {
    if (!QXGridManager::BattleGrid().Fits(*_currentPlaceable, pivot) || !TutorialGates::AllowsDropOn(pivot))
        return ReturnToOrigin();
    // A refused drop has returned by now with its slot still held, which is what lets
    // ReturnToOrigin put the piece back there.
    LeaveSlot();
    if (const Ref<IPlaceable> target = pivot.MergeTargetFor(*_currentPlaceable)) {
        MergeInto(*target);
        TutorialGates::NoteMerge();
    } else {
        Place(pivot);
        SoundManager::PlayClip("ItemPlace", {.pitchVariance = 0.05f});
        TutorialGates::NotePlacement();
    }
}

void QXInputManager::Place(QXCell& pivot) {
    const QXGrid& grid = QXGridManager::BattleGrid();
    const CellList cells = grid.Footprint(*_currentPlaceable, pivot);
    // The pieces in the way are looked up and sent to the board before the dragged piece takes
    // over their cells.
    for (const Ref<IPlaceable>& displaced : PlaceablesOn(cells))
        Board().RetrievePlaceable(*displaced);
    // A cell piece is spent on the cells that it covers: each is vacated and the piece is then
    // destroyed. Another kind of piece is kept.
    if (_currentPlaceable->IsCell())
        std::ranges::for_each(cells, &QXCell::Vacate);
    else
        grid.Place(*_currentPlaceable, pivot);
    DisposePlacement(_currentPlaceable->IsCell(), false);
}

void QXInputManager::DropBesideGrid() {
    const Ray ray{_currentPlaceable->GetObject().Position(), Forward};
    // The merge is tried before the board, so a piece let go over a matching one there merges
    // instead of just being taken back.
    if (IPlaceable* target = MergeTargetBesideGrid()) {
        LeaveSlot();
        MergeInto(*target);
    } else if (Physics::Raycast(ray, ProbeLength, _bottomBoardLayer) && TutorialGates::AllowsReturnToBoard()) {
        Board().RetrievePlaceable(*_currentPlaceable);
        QXCell::SetIndicatorActive(*_currentPlaceable, true);
        // The board has taken the piece over, so DisposePlacement is left out: it would set the
        // local position once more.
        _currentPlaceable = nullptr;
    } else {
        ReturnToOrigin();
    }
}

IPlaceable* QXInputManager::MergeTargetBesideGrid() const {
    IPlaceable& dragged = *_currentPlaceable;
    // The dragged piece would otherwise be able to stop its own ray. The colliders must be on
    // again before the method returns.
    SetCollidersEnabled(dragged, false);
    auto* below = ProbeBehind<IPlaceable>(dragged.GetObject().Position() - Forward * MergeProbeLead, _placeableLayer);
    SetCollidersEnabled(dragged, true);
    return below && dragged.CanMergeWith(*below) && TutorialGates::AllowsMergeOnBoard() ? below : nullptr;
}

void QXInputManager::MergeInto(IPlaceable& target) {
    target.LevelUp();
    DisposePlacement(true, false);
    SoundManager::PlayClip("Merge", {.volume = 0.5f});
}

void QXInputManager::LeaveSlot() {
    // A glide that is still running would go on moving the piece after it has been placed.
    _currentPlaceable->MoveTween().Kill();
    if (const Ref<QXPlaceableSpawnPoint> slot = _currentPlaceable->SpawnPoint())
        slot->ReleasePlaceable(true);
}

void QXInputManager::ReturnToOrigin() {
    const Ref<QXCell> oldPivot = _currentPlaceable->PlacedPivotCell();
    if (oldPivot)
        QXGridManager::BattleGrid().Place(*_currentPlaceable, *oldPivot);
    QXCell::SetIndicatorActive(*_currentPlaceable, true);
    // Without an old pivot the piece came from a slot, and is centred there again.
    DisposePlacement(false, !oldPivot);
}

void QXInputManager::DisposePlacement(bool destroy, bool returnToBoard) {
    IPlaceable& placeable = *std::exchange(_currentPlaceable, nullptr);
    if (destroy) {
        // It lasts to the end of the frame, and must not count as touching a hero meanwhile.
        placeable.SetPlacedPivotCell(nullptr);
        Destroy(placeable.GetObject());
    } else {
        // On the board the visual centre is cancelled out: a centre at x = 0.5 gives a local x of
        // -0.5.
        placeable.GetObject().SetLocalPosition(returnToBoard ? -placeable.GetVisualCenter() : Vec3(0.f));
    }
}

} // namespace Kitbag
