#pragma once

#include "engine/core/OrderedMap.h"
#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

using CellColors = OrderedMap<Ref<QXCell>, QXCellColor>;

/// Owns the battle's grid.
class QXGridManager : public Component {
public:
    Ref<QXGrid> Grid;
    int GridSizeX = 8;
    int GridSizeY = 6;
    /// The bag at the start of a run.
    std::vector<Vec2i> StartingCells;

    /// The grid of the running battle.
    static QXGrid& BattleGrid();

    void Init();
    void ClearGrid();
    /// Cells that are not in the map lose their highlight.
    void HighlightCells(const CellColors& targetCells);
    void DisableAllHighlights() { HighlightCells({}); }
};

} // namespace Kitbag
