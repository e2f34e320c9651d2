#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/road_duel/grid/RQCell.h"

namespace RQ {

/// The board: builds a level's cells and keeps each team's road cells apart.
class RQGrid : public Component {
public:
    static constexpr float CellSize = 3.f;

    Template<RQCell> _cellTemplate;

    GridData Data;
    std::vector<Ref<RQCell>> Cells;
    /// In build order; the road manager sorts them.
    std::vector<Ref<RQCell>> PlayerCells;
    std::vector<Ref<RQCell>> EnemyCells;

    /// With `gridBuilder` every cell shows the layout tool's plain look.
    void Init(GridData data, RQTheme playerTheme, RQTheme enemyTheme, bool gridBuilder);
    /// The first cell at those coordinates, or null.
    RQCell* GetCell(int x, int z) const;
    /// The cells of the team in the 3 by 3 block around (x, z), the centre included.
    int GetNeighborCount(int x, int z, RQTeam team) const;

    /// The local position of a cell's centre.
    static Vec3 CellPosition(int x, int z) { return {x * CellSize + CellSize / 2, 0.f, z * CellSize + CellSize / 2}; }
};

} // namespace RQ
