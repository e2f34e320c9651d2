/*
 * Sets up the battle's grid and spreads drag highlights over its cells.
 */
#include "games/kitbag/bag/QXGridManager.h"

#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

QXGrid& QXGridManager::BattleGrid() {
    return *QXGameManager::Instance()->GridManager->Grid;
}

void QXGridManager::Init() {
    Grid->NewEmptyGrid(GridSizeX, GridSizeY);
    // Places must lie on the grid, since GetCell gives null outside it.
    for (const Vec2i place : StartingCells)
        Grid->GetCell(place.x, place.y)->SetCellType(QXCellType::Empty);
}

void QXGridManager::ClearGrid() {
    Destroy(Grid->Object());
    Grid = nullptr;
}

// Visits the whole grid, so no earlier highlight needs remembering.
void QXGridManager::HighlightCells(const CellColors& targetCells) {
    for (const Ref<QXCell>& cell : Grid->Cells) {
        const QXCellColor* color = targetCells.Find(cell);
        cell->SetHighlightActive(color != nullptr, color ? *color : QXCellColor::None);
    }
}

} // namespace Kitbag
