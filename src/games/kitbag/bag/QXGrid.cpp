/*
 * Builds the cells from a list of records and answers where a piece lies, fits and goes. Init
 * keeps the record handles and gives the same ones to the cells, so a cell's change of type shows
 * in Data too. Footprint turns a piece and a pivot into cells, and both Fits and Place work from
 * it.
 */
#include "games/kitbag/bag/QXGrid.h"

#include "engine/core/Format.h"

namespace Kitbag {

void QXGrid::NewEmptyGrid(int gridSizeX, int gridSizeY) {
    QXGridData data(gridSizeX, gridSizeY);
    for (int x = 0; x < gridSizeX; ++x)
        for (int y = 0; y < gridSizeY; ++y)
            data.CellDatas.emplace_back(QXCellData{x, y, QXCellType::None});
    Init(data);
}

void QXGrid::Init(const QXGridData& gridData) {
    Data = gridData;
    for (const SharedCellData& data : Data.CellDatas)
        AddCell(data);
}

void QXGrid::AddCell(const SharedCellData& data) {
    QXCell& cell = _cellTemplate.InstantiateUnder(this);
    cell.Object().SetName(Format("({0},{1})", data->CoordX, data->CoordY));
    // The grid's origin is a corner and cells are placed by their middles: cell (2,1) lands at
    // (7.5, 4.5).
    cell.Object().SetLocalPosition(Vec3((Vec2(data->Coords()) + 0.5f) * CellSize, 0.f));
    // A grid square is its own pivot, which is how QXInputManager tells it from a loose tile and
    // refuses to pick it up.
    cell.SetPlacedPivotCell(cell);
    cell.Load(data);
    Cells.push_back(cell);
}

Ref<QXCell> QXGrid::GetCell(int x, int y) const {
    for (const Ref<QXCell>& cell : Cells)
        if (cell->Data().Coords() == Vec2i(x, y))
            return cell;
    return nullptr;
}

CellList QXGrid::CellsAround(const QXCell& origin, const std::vector<Vec2i>& offsets) const {
    CellList cells;
    for (const Vec2i offset : offsets)
        if (const Ref<QXCell> cell = GetCell(origin.Data().CoordX + offset.x, origin.Data().CoordY + offset.y))
            cells.push_back(cell);
    return cells;
}

CellList QXGrid::GetNeighbors(const QXCell& cell) const {
    return CellsAround(cell, {{-1, 0}, {1, 0}, {0, 1}, {0, -1}});
}

CellList QXGrid::Footprint(const IPlaceable& placeable, QXCell& pivot) const {
    CellList cells = CellsAround(pivot, placeable.SizeOffsets());
    cells.insert(cells.begin(), pivot);
    return cells;
}

bool QXGrid::Fits(const IPlaceable& placeable, QXCell& pivot) const {
    const CellList cells = Footprint(placeable, pivot);
    const auto takesIt = [&placeable](const Ref<QXCell>& cell) {
        const bool isBesideBag = cell->Type() == QXCellType::None;
        return placeable.IsCell() ? isBesideBag : !isBesideBag && cell->Type() != QXCellType::OnBoard;
    };
    // Footprint drops cells off the grid, so the count shows an overhang: a piece with one offset
    // needs 2 cells and gets 1 at the edge. Occupied cells still pass, since only None and OnBoard
    // are refused to a hero or item.
    return cells.size() == placeable.SizeOffsets().size() + 1 && std::ranges::all_of(cells, takesIt);
}

void QXGrid::Place(IPlaceable& placeable, QXCell& pivot) const {
    for (const Ref<QXCell>& cell : Footprint(placeable, pivot))
        cell->Occupy(placeable);
    pivot.GetPlaceableVisual(placeable);
    // Set after the change of parent, so that zero means the middle of the pivot cell.
    placeable.GetObject().SetLocalPosition(Vec3(0.f));
}

std::vector<Ref<IPlaceable>> PlaceablesOn(const CellList& cells) {
    std::vector<Ref<IPlaceable>> placeables;
    for (const Ref<QXCell>& cell : cells)
        if (cell->PlaceableOnCell && !std::ranges::count(placeables, cell->PlaceableOnCell))
            placeables.push_back(cell->PlaceableOnCell);
    return placeables;
}

} // namespace Kitbag
