/*
 * Runs the dragging of pieces, with _currentPlaceable deciding what a frame does. Without a piece,
 * a press casts a ray and may pick one up. With one, Drag moves it, colours the cells beneath,
 * refreshes the power panel when the pivot cell changes, and finishes once the pointer is no
 * longer held. Nothing runs while input is disabled or a battle is on.
 */
#include "games/kitbag/bag/QXInputManager.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/bag/Probe.h"
#include "games/kitbag/bag/QXPowerPanel.h"
#include "games/kitbag/bag/TutorialGates.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXInfoPanel.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

namespace {

constexpr float DragPlaneZ = -0.5f;
constexpr float DraggedZ = -1.5f;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

// Judges one cell by itself; whether the whole piece may lie there is for QXGrid::Fits. A hero
// half outside the bag gets one green cell and one red. Yellow stands for a cell that is neither
// None nor Empty, such as one holding an item.
QXCellColor ColorUnder(const IPlaceable& dragged, const QXCell& cell) {
    if (dragged.IsCell())
        return cell.Type() == QXCellType::None ? QXCellColor::Green : QXCellColor::Red;
    if (cell.Type() == QXCellType::None)
        return QXCellColor::Red;
    return cell.Type() == QXCellType::Empty ? QXCellColor::Green : QXCellColor::Yellow;
}

/// The piece keeps its pivot cell, so that it can go back there.
void LiftOffGrid(const IPlaceable& placeable) {
    // Cells whose type no longer matches the piece are left alone, so a hero being lifted does not
    // clear a cell that now holds an item.
    for (const Ref<QXCell>& cell : QXGridManager::BattleGrid().Footprint(placeable, *placeable.PlacedPivotCell()))
        if (cell->Type() == placeable.CellTypeWhenPlaced())
            cell->Vacate();
}

} // namespace

void QXInputManager::SetNoneCellsActive(bool active) {
    for (const Ref<QXCell>& cell : QXGridManager::BattleGrid().Cells)
        if (cell->Type() == QXCellType::None)
            cell->NoneSR->SetEnabled(active);
}

void QXInputManager::OnStart() {
    _mainCamera = Camera::Main();
    InputActive = false;
}

void QXInputManager::OnFrame() {
    if (Disabled || Game().IsBattleStarted())
        return;
    if (_currentPlaceable)
        return Drag();
    InputActive = false;
    if (Input::PointerWentDown() && !Input::UiTookPress() && !Game().IsWaveUnsaved())
        TryPickUp();
}

void QXInputManager::TryPickUp() {
    const Ray ray = _mainCamera->ScreenToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray, ProbeLength, _placeableLayer);
    IPlaceable* placeable = hit ? hit->Object().Get<IPlaceable>() : nullptr;
    // Grid squares and laid tiles have a pivot cell and stay put; a tile can be lifted only while
    // it has none. Heroes and items can be lifted from the bag as well.
    if (!placeable || (placeable->IsCell() && placeable->PlacedPivotCell()))
        return;
    if (TutorialGates::AllowsPickUp(*placeable))
        PickUp(*placeable, hit->Point);
}

void QXInputManager::PickUp(IPlaceable& placeable, Vec3 grabPoint) {
    _currentPlaceable = &placeable;
    // Stopped before the position is read below, so that a running move neither spoils the offset
    // nor pulls against the pointer.
    placeable.MoveTween().Kill();
    if (placeable.PlacedPivotCell())
        LiftOffGrid(placeable);
    // Keeps the grabbed spot under the pointer instead of making the piece jump to centre itself
    // there.
    _initialPlaceableOffset = Vec2(placeable.GetObject().Position() - grabPoint);
    QXCell::SetIndicatorActive(placeable, false);
    placeable.IsCell() ? SetNoneCellsActive(true) : Game().InfoPanel->OpenPanel(placeable);
    SoundManager::PlayClip("ItemPickup", {.pitchVariance = 0.05f});
}

void QXInputManager::Drag() {
    FollowMouse();
    HighlightCells();
    UpdatePowerPanel();
    InputActive = true;
    // Not `PointerWentUp`: the finger may have been lifted while input was off.
    if (!Input::IsPointerHeld())
        FinishDrag();
}

void QXInputManager::FollowMouse() {
    const Ray ray = _mainCamera->ScreenToRay(Input::PointerPosition());
    // Distance along the ray to the drag plane: from z = -10.5 with a direction of z = 1 it is 10.
    // A parallel ray gives 0 and a plane behind the camera a negative value, and both leave the
    // piece where it is.
    const float distance = ray.Direction.z == 0.f ? 0.f : (DragPlaneZ - ray.Origin.z) / ray.Direction.z;
    if (distance > 0.f)
        _currentPlaceable->GetObject().SetPosition(
            Vec3(Vec2(ray.PointAt(distance)) + _initialPlaceableOffset + _mouseOffset, DraggedZ));
}

void QXInputManager::HighlightCells() {
    QXGridManager& grid = *Game().GridManager;
    // Probed from the piece's own position, which includes the offsets, and not from the pointer.
    QXCell* pivot = ProbeBehind<QXCell>(_currentPlaceable->GetObject().Position(), _cellLayer);
    if (!pivot)
        return grid.DisableAllHighlights();
    _highlightedPivotCell = pivot;

    // Must be taken before the map is cleared, as the comparison below finds the pieces that are
    // no longer covered and have to stop shaking.
    const std::vector<Ref<IPlaceable>> coveredBefore = HighlightedPlaceables();
    _cellsToHighlight.Clear();
    for (const Ref<QXCell>& cell : grid.Grid->Footprint(*_currentPlaceable, *pivot))
        _cellsToHighlight[cell] = ColorUnder(*_currentPlaceable, *cell);
    grid.HighlightCells(_cellsToHighlight);

    const std::vector<Ref<IPlaceable>> covered = HighlightedPlaceables();
    for (const Ref<IPlaceable>& placeable : coveredBefore)
        if (!std::ranges::count(covered, placeable))
            placeable->StopShaking();
    // Runs every frame over the grid, so StartShaking is called again and again on a piece that
    // stays covered.
    for (const Ref<IPlaceable>& placeable : covered)
        placeable->StartShaking();
}

std::vector<Ref<IPlaceable>> QXInputManager::HighlightedPlaceables() const {
    CellList cells;
    for (const auto& [cell, color] : _cellsToHighlight)
        cells.push_back(cell);
    return PlaceablesOn(cells);
}

// Drag calls this each frame, but the dry refresh runs only when the pivot cell differs from the
// last one used.
void QXInputManager::UpdatePowerPanel() {
    if (_highlightedPivotCell == _powerPanelUpdateCell)
        return;
    _powerPanelUpdateCell = _highlightedPivotCell;
    Game().PowerPanel->RefreshAmountsDry();
}

void QXInputManager::FinishDrag() {
    HandlePlacement();
    // The order matters: the piece is placed, the count is zeroed, and the listeners of
    // OnInputFinished then raise it anew. The start button below reads that fresh count, so it
    // opens only if they found at least one touching item. During the tutorial the button is left
    // untouched.
    ItemsTouchingHeroes = 0;
    OnInputFinished.Raise();
    if (!QXFTUEManager::FTUEActive)
        Game().StartButton->SetInteractable(ItemsTouchingHeroes > 0);
    Game().InfoPanel->ClosePanel();
    InputActive = false;
}

} // namespace Kitbag
