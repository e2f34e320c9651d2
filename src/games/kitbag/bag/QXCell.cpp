/*
 * Keeps a square's type, look and occupant in step. The type sits in a record that a grid cell
 * shares with the grid's data, and SetCellType writes it and switches the visuals together. Occupy
 * and Vacate change the type along with the piece on the cell, and MergeTargetFor reads that piece
 * back.
 */
#include "games/kitbag/bag/QXCell.h"

#include "engine/render/SpriteRenderer.h"

namespace Kitbag {

void QXCell::SetIndicatorActive(IPlaceable& placeable, bool active) {
    if (const auto* tile = dynamic_cast<QXCell*>(&placeable))
        tile->ExtraIndicator->SetActive(active);
}

void QXCell::SetCellType(QXCellType cellType) {
    using enum QXCellType;
    // Written through the shared handle, so for a grid cell QXGrid::Data holds the new type at
    // once.
    _data->CellType = cellType;
    _emptyCandidateSquare->Object().SetActive(cellType == EmptyCandidate);
    _emptySquare->SetActive(cellType == Empty || cellType == OnBoard || cellType == Hero || cellType == Item);
    _background->SetActive(cellType != OnBoard);
    _noneSquare->SetActive(cellType == None);
}

void QXCell::Load(SharedCellData cellData) {
    _data = std::move(cellData);
    Init();
}

IPlaceable& QXCell::GetEmptyCopy() {
    auto& tile = static_cast<QXCell&>(IPlaceable::GetEmptyCopy());
    tile.SetCellType(QXCellType::OnBoard);
    return tile;
}

void QXCell::GetPlaceableVisual(IPlaceable& placeable) {
    placeable.GetObject().SetParent(Object());
    // The grid may be growing back from its battle size; the piece must not keep the difference.
    placeable.GetObject().SetLocalScale(1.f);
    placeable.SetPlacedPivotCell(this);
}

void QXCell::SetHighlightActive(bool active, QXCellColor color) {
    _emptyCandidateSquare->Object().SetActive(active);
    _emptyCandidateSquare->SetColor(TintOf(color));
}

Color QXCell::TintOf(QXCellColor color) const {
    using enum QXCellColor;
    return color == Yellow ? _yellow : color == Green ? _green : color == Red ? _red : Colors::White;
}

// A cell tile reports Empty here, so laying one turns a None cell into a square of the bag.
void QXCell::Occupy(IPlaceable& placeable) {
    SetCellType(placeable.CellTypeWhenPlaced());
    PlaceableOnCell = &placeable;
}

void QXCell::Vacate() {
    SetCellType(QXCellType::Empty);
    PlaceableOnCell = nullptr;
}

// Only the pivot cell answers. Over the other cell of a two-cell piece the result is null, even if
// the two pieces could merge.
Ref<IPlaceable> QXCell::MergeTargetFor(const IPlaceable& dropped) const {
    const bool isPivot = PlaceableOnCell && PlaceableOnCell->PlacedPivotCell().Get() == this;
    return isPivot && dropped.CanMergeWith(*PlaceableOnCell) ? PlaceableOnCell : nullptr;
}

} // namespace Kitbag
