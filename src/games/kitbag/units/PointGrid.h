#pragma once

#include "engine/core/Math.h"
#include "games/kitbag/Namespaces.h"

#include <cstdint>
#include <vector>

namespace Kitbag {

/// Points binned in square cells, so that a search looks at the cells around it rather than at every point. It finds
/// exactly what a walk over all the points finds, in the same order.
class PointGrid {
public:
    using Index = std::uint32_t;

    /// Any points outside a grid of this many cells a side share its edge cells.
    static constexpr int MaxCellsPerSide = 256;

    explicit PointGrid(float cellSize) : _cellSize(cellSize) {}

    /// Bins `points`, whose indices the searches return; the grid keeps no pointer to them.
    void Build(const std::vector<Vec2>& points);
    std::size_t Size() const { return _points.size(); }
    Vec2 Point(Index index) const { return _points[index]; }

    /// The indices of the points that lie within `radius` of `center`, edge included, in ascending order. Good
    /// until the next search.
    const std::vector<Index>& Within(Vec2 center, float radius) const;
    /// The farthest that a point of the grid can lie from `center`; points that are not finite aside. An infinite
    /// radius takes in all points but those.
    float Reach(Vec2 center) const;

private:
    struct Cell {
        int Column, Row;
    };

    Cell CellOf(Vec2 point) const;

    float _cellSize;
    float _binSize = 1.f;
    Vec2 _origin{0.f};
    Vec2 _extent{0.f};
    int _columns = 0, _rows = 0;
    std::vector<Vec2> _points;
    /// The points of cell `c` are `_binned[_cellStarts[c]]` up to `_binned[_cellStarts[c + 1]]`, in ascending order.
    std::vector<Index> _cellStarts;
    std::vector<Index> _binned;
    /// Where the next point of each cell goes, while binning. Kept, since a frame must not allocate.
    std::vector<Index> _next;
    mutable std::vector<Index> _found;
};

} // namespace Kitbag
