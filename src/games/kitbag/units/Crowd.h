#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/kitbag/units/PointGrid.h"

#include <vector>

namespace Kitbag {

class QXSoldier;

/// The attack points of all units in one physics step, binned so that a walker looks only at those near it.
class Crowd {
public:
    void Clear();
    void Add(QXSoldier& soldier);
    /// After the last `Add`, before the first search.
    void Bin() { _grid.Build(_points); }

    /// Calls `visit(soldier, itsPoint)` for those within `radius` of `center`, in the order of adding.
    template <class Visit>
    void ForEachNear(Vec2 center, float radius, Visit visit) const {
        for (const PointGrid::Index i : _grid.Within(center, radius))
            visit(*_soldiers[i], _points[i]);
    }

private:
    /// About the farthest that a melee soldier shoves.
    static constexpr float CellSize = 2.f;

    std::vector<Vec2> _points;
    std::vector<Ref<QXSoldier>> _soldiers;
    PointGrid _grid{CellSize};
};

} // namespace Kitbag
