#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// The cells that each placeable covers beside its pivot cell.
class Footprints {
public:
    using Offsets = std::vector<Vec2i>;

    /// For a hero or a weapon.
    const Offsets& Of(QXPlaceableName name) const { return _pieces.At(name); }
    const Offsets& OfCellTile(int level) const { return _cellTiles.at(std::size_t(level)); }

    void Fields(Record& record);

private:
    OrderedMap<QXPlaceableName, Offsets> _pieces;
    std::vector<Offsets> _cellTiles;
};

} // namespace Kitbag
