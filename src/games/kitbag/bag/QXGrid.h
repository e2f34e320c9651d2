#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/bag/QXCell.h"

namespace Kitbag {

using CellList = std::vector<Ref<QXCell>>;

/// The rectangle of cells, of which some belong to the bag.
class QXGrid : public Component {
public:
    /// Between the middles of neighbouring cells.
    static constexpr float CellSize = 3.f;

    Template<QXCell> _cellTemplate;

    QXGridData Data;
    /// In the order of `Data.CellDatas`.
    CellList Cells;

    void NewEmptyGrid(int gridSizeX, int gridSizeY);
    /// The cells keep their state in the very records of `gridData`.
    void Init(const QXGridData& gridData);

    /// Empty outside the grid.
    Ref<QXCell> GetCell(int x, int y) const;
    /// Left, right, above, below; those that exist.
    CellList GetNeighbors(const QXCell& cell) const;
    /// The cells that the piece covers from that pivot, the pivot first; those that exist.
    CellList Footprint(const IPlaceable& placeable, QXCell& pivot) const;
    /// Whether the whole piece would lie in the bag or, for a cell tile, on the grid beside the bag.
    bool Fits(const IPlaceable& placeable, QXCell& pivot) const;
    /// Lays the piece down, whatever was there.
    void Place(IPlaceable& placeable, QXCell& pivot) const;

private:
    void AddCell(const SharedCellData& data);
    CellList CellsAround(const QXCell& origin, const std::vector<Vec2i>& offsets) const;
};

/// The pieces on those cells, each once, in the order of the cells.
std::vector<Ref<IPlaceable>> PlaceablesOn(const CellList& cells);

} // namespace Kitbag
