/*
 * Holds the level's data operations: lookup, road edits and conversion to and from JSON. Cells and
 * the road lists are meant to hold handles to the same records, so an edit through one list shows
 * in the others. After reading a file that takes a call to RebuildRoadLists, since the lists read
 * from it have records of their own.
 */
#include "games/road_duel/grid/RQGridData.h"

#include <algorithm>
#include <cstdlib>

namespace RQ {

bool IsHeroTheme(RQTheme theme) {
    return theme != RQTheme::None && theme != RQTheme::Debug;
}

void CellData::Fields(Record& record) {
    // These names are the keys in the level files, so renaming one breaks the match with existing
    // files.
    record("CoordX", CoordX)("CoordZ", CoordZ)("Type", Type)("ConveyorDirection", ConveyorDirection)("Team", Team)(
        "ConveyorIndex", ConveyorIndex);
}

float ManhattanDistance(const CellData& a, const CellData& b) {
    return float(std::abs(a.CoordX - b.CoordX) + std::abs(a.CoordZ - b.CoordZ));
}

GridData::GridData(int gridSizeX, int gridSizeZ) : GridSizeX(gridSizeX), GridSizeZ(gridSizeZ) {
    // A negative size converted to size_t would become a huge capacity, so such sizes reserve
    // nothing.
    if (gridSizeX > 0 && gridSizeZ > 0) {
        const std::size_t capacity = std::size_t(gridSizeX) * std::size_t(gridSizeZ);
        Cells.reserve(capacity);
        PlayerCellDatas.reserve(capacity);
        EnemyCellDatas.reserve(capacity);
    }
}

CellData* GridData::GetCellData(int x, int z) const {
    for (const SharedCellData& cell : Cells)
        if (cell->CoordX == x && cell->CoordZ == z)
            return &*cell;
    return nullptr;
}

void GridData::RebuildRoadLists() {
    PlayerCellDatas.clear();
    EnemyCellDatas.clear();
    for (const SharedCellData& cell : Cells)
        if (cell->IsRoad())
            (cell->Team == RQTeam::Player ? PlayerCellDatas : EnemyCellDatas).push_back(cell);
    // The stable sort keeps cells with equal indices in the order of Cells.
    for (std::vector<SharedCellData>* road : {&PlayerCellDatas, &EnemyCellDatas})
        std::ranges::stable_sort(*road, {}, [](const SharedCellData& cell) { return cell->ConveyorIndex; });
}

bool GridData::AddToRoad(const SharedCellData& cell, RQTeam team) {
    if (cell->IsRoad())
        return false;
    std::vector<SharedCellData>& road = team == RQTeam::Player ? PlayerCellDatas : EnemyCellDatas;
    // The handle is appended first, so size - 1 is its own index: on a road of 3 cells the new one
    // gets 3. The record is then overwritten in place, which every handle to it sees.
    road.push_back(cell);
    *cell = {cell->CoordX, cell->CoordZ, RQCellType::Conveyor, RQDirection::Left, team, int(road.size()) - 1};
    return true;
}

bool GridData::RemoveFromRoad(const SharedCellData& cell) {
    for (std::vector<SharedCellData>* road : {&PlayerCellDatas, &EnemyCellDatas}) {
        // The match is by record, so an equal copy with the same coordinates is not found.
        const auto place =
            std::ranges::find_if(*road, [&](const SharedCellData& other) { return other.IsSameRecord(cell); });
        if (place == road->end())
            continue;
        *cell = {cell->CoordX, cell->CoordZ, RQCellType::None, RQDirection::Left, RQTeam::None, -1};
        // The record is reset before this erase, because the argument may itself be an element of
        // the list, which erasing shifts. Removing index 2 from 0 to 4 turns 3 and 4 into 2 and 3.
        for (auto later = road->erase(place); later != road->end(); ++later)
            (*later)->ConveyorIndex -= 1;
        return true;
    }
    return false;
}

void GridData::Fields(Record& record) {
    record("GridSizeX", GridSizeX)("GridSizeZ", GridSizeZ)("Cells", Cells)("PlayerCellDatas", PlayerCellDatas)(
        "EnemyCellDatas", EnemyCellDatas);
}

std::string WriteGridJson(const GridData& grid) {
    return ToJson(grid);
}

GridData ReadGridJson(std::string_view text, std::string_view source) {
    return FromJson<GridData>(text, source);
}

} // namespace RQ
