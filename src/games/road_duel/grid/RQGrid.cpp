/*
 * Builds one cell per record of the level and finds cells by coordinates. The cells share their
 * records with Data, so an edit through either is seen by both.
 */
#include "games/road_duel/grid/RQGrid.h"

#include "engine/scene/SceneObject.h"

namespace RQ {

void RQGrid::Init(GridData data, RQTheme playerTheme, RQTheme enemyTheme, bool gridBuilder) {
    Data = std::move(data);
    for (const SharedCellData& cellData : Data.Cells) {
        RQCell& cell = _cellTemplate.InstantiateUnder(Object());
        cell.Object().SetName("(" + std::to_string(cellData->CoordX) + "," + std::to_string(cellData->CoordZ) + ")");
        cell.Object().SetLocalPosition(CellPosition(cellData->CoordX, cellData->CoordZ));
        Cells.emplace_back(cell);
        RQTheme theme = RQTheme::None;
        if (cellData->IsRoad()) {
            // A road cell whose team is not Player lands in the enemy's list and takes the enemy's
            // theme.
            const bool player = cellData->Team == RQTeam::Player;
            (player ? PlayerCells : EnemyCells).emplace_back(cell);
            theme = player ? playerTheme : enemyTheme;
        }
        cell.Load(cellData, gridBuilder ? RQTheme::Debug : theme);
    }
}

RQCell* RQGrid::GetCell(int x, int z) const {
    for (const Ref<RQCell>& cell : Cells)
        if (cell && cell->Data->CoordX == x && cell->Data->CoordZ == z)
            return cell.Get();
    return nullptr;
}

int RQGrid::GetNeighborCount(int x, int z, RQTeam team) const {
    int count = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (const RQCell* cell = GetCell(x + dx, z + dz); cell && cell->Data->Team == team)
                ++count;
    return count;
}

} // namespace RQ
