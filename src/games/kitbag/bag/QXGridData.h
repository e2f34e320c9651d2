#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Record.h"
#include "games/kitbag/Namespaces.h"

#include <memory>
#include <vector>

namespace Kitbag {

/// Saved runs hold the numbers.
enum class QXCellType {
    /// Not part of the bag, until a cell tile is laid on it.
    None = 0,
    EmptyCandidate = 10,
    Empty = 20,
    /// A cell tile that has not been laid yet.
    OnBoard = 30,
    Hero = 100,
    Item = 200,
};
ENUM_NAMES(QXCellType, None, EmptyCandidate, Empty, OnBoard, Hero, Item)

/// One cell's place and state. Its place alone is its identity.
struct QXCellData {
    int CoordX = 0;
    int CoordY = 0;
    QXCellType CellType = QXCellType::None;

    Vec2i Coords() const { return {CoordX, CoordY}; }
    std::size_t Hash() const { return std::size_t(CoordX) * 397 ^ std::size_t(CoordY); }
    bool operator==(const QXCellData& other) const { return Coords() == other.Coords(); }
    void Fields(Record& record) { record("CoordX", CoordX)("CoordY", CoordY)("CellType", CellType); }
};

/// A cell's record as the cell and the grid's data both hold it: copies of the handle see each other's changes.
class SharedCellData {
public:
    SharedCellData() : SharedCellData(QXCellData{}) {}
    explicit SharedCellData(const QXCellData& data) : _data(std::make_shared<QXCellData>(data)) {}

    QXCellData* operator->() const { return _data.get(); }
    operator QXCellData&() const { return *_data; }
    void Transfer(Record& record) { record.Value(*_data); }

private:
    std::shared_ptr<QXCellData> _data;
};

/// A grid as saved runs and layout files hold it.
struct QXGridData {
    int GridSizeX = 0;
    int GridSizeY = 0;
    /// Column by column, bottom to top.
    std::vector<SharedCellData> CellDatas;

    QXGridData() = default;
    QXGridData(int gridSizeX, int gridSizeY);

    /// The copy has a list of its own, of the same cell records.
    QXGridData Copy() const { return *this; }
    /// Null when there is no such cell.
    QXCellData* GetCellData(int x, int y) const;
    void Fields(Record& record) { record("GridSizeX", GridSizeX)("GridSizeY", GridSizeY)("CellDatas", CellDatas); }
};

} // namespace Kitbag
