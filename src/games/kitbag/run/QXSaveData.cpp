/*
 * Maps a saved run to and from named record fields, and on reading checks that the values describe
 * a run that can be rebuilt. Each piece checks its own name, level and footprint; the run then
 * checks its counts, the grid, and last the pieces against that grid. Writing skips these checks.
 */
#include "games/kitbag/run/QXSaveData.h"

#include "games/kitbag/config/QXPlaceableRules.h"

#include <set>

namespace Kitbag {
namespace {

// Far beyond any real run, and far from where sums overflow.
constexpr int LongestGridSide = 64;
constexpr int HighestCount = 1'000'000;

using Places = std::set<std::pair<int, int>>;

// Both ends are excluded, so 63 passes and 64 does not; this also keeps the product of the sides
// in CheckGrid small.
bool IsNear(int distance) {
    return distance > -LongestGridSide && distance < LongestGridSide;
}

bool IsOnGrid(const QXGridData& grid, Vec2i cell) {
    return cell.x >= 0 && cell.x < grid.GridSizeX && cell.y >= 0 && cell.y < grid.GridSizeY;
}

void CheckGrid(const QXGridData& grid, const Record& record) {
    // The cell (0, 0) lies on a grid only when both sides are at least 1, so this refuses empty
    // and negative sizes.
    record.Check(IsOnGrid(grid, {0, 0}) && IsNear(grid.GridSizeX) && IsNear(grid.GridSizeY), "no grid has this size");
    Places places;
    for (const QXCellData& cell : grid.CellDatas) {
        record.Check(IsOnGrid(grid, {cell.CoordX, cell.CoordY}), "a cell lies outside the grid");
        record.Check(places.emplace(cell.CoordX, cell.CoordY).second, "a cell is listed twice");
        record.Check(ParseEnum<QXCellType>(NameOf(cell.CellType)).has_value(), "a cell is of an unknown type");
    }
    // The cells are distinct and inside the grid by now, so an equal count means none is missing:
    // 3 by 4 needs 12.
    record.Check(int(places.size()) == grid.GridSizeX * grid.GridSizeY, "the grid lacks cells");
}

void CheckPieces(const QXSaveData& data, const Record& record) {
    Places covered;
    for (const QXPlaceableData& piece : data.Placeables) {
        record.Check(IsOnGrid(data.GridData, {piece.PivotCellData.CoordX, piece.PivotCellData.CoordY}),
                     "a piece lies outside the grid");
        // Cells of all pieces go into one set, so a piece that overlaps itself, say by an offset
        // of (0, 0), is refused too.
        for (const Vec2i cell : piece.Footprint())
            record.Check(covered.emplace(cell.x, cell.y).second, "two pieces cover one cell");
    }
}

} // namespace

// Pivot (2, 3) with X offsets 1, 0 and Y offsets 0, 1 gives (2, 3), (3, 3), (2, 4). The lists are
// paired by index, so they must be equally long.
std::vector<Vec2i> QXPlaceableData::Footprint() const {
    const Vec2i pivot(PivotCellData.CoordX, PivotCellData.CoordY);
    std::vector<Vec2i> cells{pivot};
    for (std::size_t i = 0; i < SizeOffsetXs.size(); ++i)
        cells.push_back(pivot + Vec2i(SizeOffsetXs[i], SizeOffsetYs[i]));
    return cells;
}

void QXPlaceableData::Fields(Record& record) {
    record("Name", Name)("PivotCellData", PivotCellData);
    record("SizeOffsetXs", SizeOffsetXs)("SizeOffsetYs", SizeOffsetYs)("Level", Level);
    if (!record.IsReading())
        return;
    record.Check(IsHeroName(Name) || IsWeaponName(Name), NameOf(Name) + " is no hero or weapon");
    // Clamp leaves a permitted level unchanged; one that it would move is refused instead of being
    // corrected.
    record.Check(QXPlaceableLevelRules::Clamp(Name, Level) == Level, "no piece has this level");
    record.Check(SizeOffsetXs.size() == SizeOffsetYs.size() && std::ranges::all_of(SizeOffsetXs, IsNear) &&
                     std::ranges::all_of(SizeOffsetYs, IsNear),
                 "no piece has this footprint");
}

void QXSaveData::Fields(Record& record) {
    record("Gold", Gold)("Diamond", Diamond);
    record("CurrentWorldIndex", CurrentWorldIndex)("CurrentWaveIndex", CurrentWaveIndex);
    record("GridData", GridData)("Placeables", Placeables)("PlayerCastleHP", PlayerCastleHP);
    record("BuyCount", BuyCount)("FreeSummonsUsed", FreeSummonsUsed)("FreeRevivesUsed", FreeRevivesUsed);
    record("RVRevivesUsed", RVRevivesUsed)("UniqueItemBoughtInLevel", UniqueItemBoughtInLevel);
    if (!record.IsReading())
        return;
    for (const int count : {CurrentWorldIndex, CurrentWaveIndex, BuyCount, FreeSummonsUsed, FreeRevivesUsed,
                            RVRevivesUsed, UniqueItemBoughtInLevel})
        record.Check(count >= 0 && count <= HighestCount, "a count is out of range");
    record.Check(PlayerCastleHP > 0.f, "the castle has no health");
    CheckGrid(GridData, record);
    CheckPieces(*this, record);
}

} // namespace Kitbag
