#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Record.h"
#include "games/road_duel/Namespaces.h"

#include <memory>
#include <vector>

namespace RQ {

// Level files hold the numbers, so none of them may change.

enum class RQCellType {
    /// An empty tower slot.
    None = 0,
    Conveyor = 10,
    /// One of the cells at a road's end where its hero stands. Files need not mark them: a match does.
    Goal = 20,
    /// A slot that holds a tower.
    Tower = 30,
};
ENUM_NAMES(RQCellType, None, Conveyor, Goal, Tower)

enum class RQDirection { None = 0, Left = 10, Right = 20, Up = 30, Down = 40 };
ENUM_NAMES(RQDirection, None, Left, Right, Up, Down)

enum class RQTeam { None = 0, Player = 10, Enemy = 20 };
ENUM_NAMES(RQTeam, None, Player, Enemy)

/// `Debug` is the layout tool's plain look; the other named themes are heroes'.
enum class RQTheme {
    None = 0,
    Debug = 10,
    Medieval = 20,
    Magical = 30,
    Pirate = 40,
    Steampunk = 50,
    Toy = 60,
    Orc = 70
};
ENUM_NAMES(RQTheme, None, Debug, Medieval, Magical, Pirate, Steampunk, Toy, Orc)

bool IsHeroTheme(RQTheme theme);

/// One cell of a level. Its place alone is its identity.
struct CellData {
    int CoordX = 0;
    int CoordZ = 0;
    RQCellType Type = RQCellType::None;
    /// The way a road cell's arrow points.
    RQDirection ConveyorDirection = RQDirection::None;
    /// The owner of a road cell.
    RQTeam Team = RQTeam::None;
    /// The place of a road cell along its road, from 0; -1 for every other cell.
    int ConveyorIndex = -1;

    bool IsRoad() const { return Type == RQCellType::Conveyor; }
    std::size_t Hash() const { return std::size_t(CoordX) * 397 ^ std::size_t(CoordZ); }
    bool operator==(const CellData& other) const { return CoordX == other.CoordX && CoordZ == other.CoordZ; }
    void Fields(Record& record);
};

/// |dx| + |dz|: the length of a hop between the two cells.
float ManhattanDistance(const CellData& a, const CellData& b);

/// A cell's record as the grid's lists and the cell itself hold it: copies of the handle see each other's changes.
class SharedCellData {
public:
    SharedCellData() : SharedCellData(CellData{}) {}
    explicit SharedCellData(const CellData& data) : _data(std::make_shared<CellData>(data)) {}

    CellData* operator->() const { return _data.get(); }
    CellData& operator*() const { return *_data; }
    bool IsSameRecord(const SharedCellData& other) const { return _data == other._data; }
    void Transfer(Record& record) { record.Value(*_data); }

private:
    std::shared_ptr<CellData> _data;
};

/// A level as its JSON file holds it.
struct GridData {
    /// Columns.
    int GridSizeX = 0;
    /// Rows.
    int GridSizeZ = 0;
    /// Every cell, in the order in which the grid is built.
    std::vector<SharedCellData> Cells;
    /// Each team's road in road order. A match never reads them: it sorts the road cells of `Cells`.
    std::vector<SharedCellData> PlayerCellDatas;
    std::vector<SharedCellData> EnemyCellDatas;

    GridData() = default;
    GridData(int gridSizeX, int gridSizeZ);

    /// The copy has lists of its own, of the same cell records.
    GridData Copy() const { return *this; }
    /// The first record at those coordinates; null when there is none.
    CellData* GetCellData(int x, int z) const;
    /// Makes both road lists hold the road records of `Cells` itself, ordered by index, as a match would take
    /// them (a road cell of no team is the enemy's). The lists of a file are copies, and editing copies would
    /// corrupt the road when it is saved again.
    void RebuildRoadLists();
    /// The layout tool's edits, made on the shared records so that `Cells` holds them when saved.
    /// Appends a cell that is on no road to the end of the team's road; false for a road cell.
    bool AddToRoad(const SharedCellData& cell, RQTeam team);
    /// Makes a road cell an empty slot again, and moves every later cell of its road one index down; false for a
    /// cell on neither road list.
    bool RemoveFromRoad(const SharedCellData& cell);
    void Fields(Record& record);
};

/// The text of a level file: compact, members in declaration order, enumerations as numbers.
std::string WriteGridJson(const GridData& grid);
/// Throws `RecordError` naming `source` and the place of the fault.
GridData ReadGridJson(std::string_view text, std::string_view source);

} // namespace RQ
