/*
 * Sizes a grid's record list and finds a record by its coordinates.
 */
#include "games/kitbag/bag/QXGridData.h"

namespace Kitbag {

QXGridData::QXGridData(int gridSizeX, int gridSizeY) : GridSizeX(gridSizeX), GridSizeY(gridSizeY) {
    // A negative size cast to size_t would ask for a huge reserve.
    if (gridSizeX > 0 && gridSizeY > 0)
        CellDatas.reserve(std::size_t(gridSizeX) * std::size_t(gridSizeY));
}

QXCellData* QXGridData::GetCellData(int x, int y) const {
    for (QXCellData& cell : CellDatas)
        if (cell.Coords() == Vec2i(x, y))
            return &cell;
    return nullptr;
}

} // namespace Kitbag
