#pragma once

#include "games/kitbag/bag/QXGridData.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// One piece on the saved grid.
struct QXPlaceableData {
    QXPlaceableName Name = QXPlaceableName::None;
    QXCellData PivotCellData;
    std::vector<int> SizeOffsetXs;
    std::vector<int> SizeOffsetYs;
    int Level = 0;

    /// The coordinates of the pivot, then of each further cell.
    std::vector<Vec2i> Footprint() const;
    void Fields(Record& record);
};

/// A run between two waves. Reading refuses a record that no run could have written.
struct QXSaveData {
    int Gold = 0;
    int Diamond = 0;
    int CurrentWorldIndex = 0;
    /// The wave to play next.
    int CurrentWaveIndex = 0;
    QXGridData GridData;
    std::vector<QXPlaceableData> Placeables;
    float PlayerCastleHP = 0.f;
    int BuyCount = 0;
    int FreeSummonsUsed = 0;
    int FreeRevivesUsed = 0;
    int RVRevivesUsed = 0;
    int UniqueItemBoughtInLevel = 0;

    void Fields(Record& record);
};

} // namespace Kitbag
