/*
 * Sorts point indices by cell into one flat array, so that a search reads a few short runs of it.
 * `Build` measures the box around the finite points, picks the cell size, then counts and places
 * the indices. `Within` walks the cells under the square around the circle and tests each point
 * there exactly; the cells only narrow the choice.
 */
#include "games/kitbag/units/PointGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Kitbag {
namespace {

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Rounding can let a point pass the distance test a hair beyond the radius, so the cells searched reach a little
/// farther.
float CellReach(float radius) {
    return radius * 1.0001f + 1e-4f;
}

} // namespace

void PointGrid::Build(const std::vector<Vec2>& points) {
    _points = points;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 point : _points)
        if (IsFinite(point))
            low = glm::min(low, point), high = glm::max(high, point);
    // Without a finite point, `low` is still above `high`, and the grid becomes a single cell at
    // zero.
    _origin = low.x <= high.x ? low : Vec2(0.f);
    _extent = low.x <= high.x ? high - low : Vec2(0.f);
    // Cells grow when the box is too wide for the limit: with cell size 2 and an extent of 1024,
    // they become 4 wide. That would make 257 columns, cut to 256, and the far edge shares the
    // last one.
    _binSize = std::max({_cellSize, _extent.x / MaxCellsPerSide, _extent.y / MaxCellsPerSide});
    _columns = std::min(int(_extent.x / _binSize) + 1, MaxCellsPerSide);
    _rows = std::min(int(_extent.y / _binSize) + 1, MaxCellsPerSide);

    // Counts go one place to the right, so that the running sum yields starts. Cells with 2, 0 and
    // 3 points store 0, 2, 0, 3 and sum to 0, 2, 2, 5.
    _cellStarts.assign(std::size_t(_columns * _rows) + 1, 0);
    for (const Vec2 point : _points) {
        const Cell cell = CellOf(point);
        ++_cellStarts[std::size_t(cell.Row * _columns + cell.Column) + 1];
    }
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    _binned.resize(_points.size());
    _next.assign(_cellStarts.begin(), _cellStarts.end() - 1);
    // Going through the indices in order keeps each cell's run ascending.
    for (Index i = 0; i < _points.size(); ++i) {
        const Cell cell = CellOf(_points[i]);
        _binned[_next[std::size_t(cell.Row * _columns + cell.Column)]++] = i;
    }
}

PointGrid::Cell PointGrid::CellOf(Vec2 point) const {
    // Converting such a value to int would be undefined, so it gets the first cell.
    if (!IsFinite(point))
        return {0, 0};
    // Clamped before the conversion, so that search corners far outside the grid also give a valid
    // cell.
    const Vec2 place = glm::clamp((point - _origin) / _binSize, Vec2(0.f), Vec2(float(_columns - 1), float(_rows - 1)));
    return {int(place.x), int(place.y)};
}

const std::vector<PointGrid::Index>& PointGrid::Within(Vec2 center, float radius) const {
    _found.clear();
    const float sqrRadius = radius * radius;
    const auto isWithin = [&](Vec2 point) {
        const float x = point.x - center.x, y = point.y - center.y;
        return x * x + y * y <= sqrRadius;
    };
    // The squared radius loses its sign, so a negative radius finds what the positive one does;
    // the cells must cover the same area.
    const float reach = CellReach(std::abs(radius));
    // No range of cells can be worked out from such values, so every point is tested.
    if (!IsFinite(center) || !std::isfinite(reach)) {
        for (Index i = 0; i < _points.size(); ++i)
            if (isWithin(_points[i]))
                _found.push_back(i);
        return _found;
    }
    if (_points.empty())
        return _found;
    // With origin 0, cells of 2, center (5, 5) and radius 3, the corners are about 1.9996 and
    // 8.0004, giving cells 0 to 4 on each side if the grid has that many.
    const Cell first = CellOf(center - reach), last = CellOf(center + reach);
    for (int row = first.Row; row <= last.Row; ++row)
        for (int column = first.Column; column <= last.Column; ++column) {
            const std::size_t cell = std::size_t(row * _columns + column);
            for (Index k = _cellStarts[cell]; k < _cellStarts[cell + 1]; ++k)
                if (isWithin(_points[_binned[k]]))
                    _found.push_back(_binned[k]);
        }
    // The walk finds points cell by cell; callers rely on index order.
    std::ranges::sort(_found);
    return _found;
}

float PointGrid::Reach(Vec2 center) const {
    // Takes the farther side of the box on each axis. For a box from (0, 0) to (10, 4) and center
    // (2, 1) this is (8, 3), about 8.54 away.
    const Vec2 far = glm::max(glm::abs(center - _origin), glm::abs(center - (_origin + _extent)));
    return glm::length(far);
}

} // namespace Kitbag
