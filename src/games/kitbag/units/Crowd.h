#pragma once

#include "engine/core/Math.h"
#include "games/kitbag/units/PointGrid.h"
#include "games/kitbag/units/QXSoldier.h"

#include <vector>

namespace Kitbag {

/// The attack points of all units in one physics step, binned so that a walker looks only at those near it.
class Crowd {
public:
    void Clear();
    void Add(QXSoldier& soldier);
    /// After the last `Add`, before the first search.
    void Bin() { _grid.Build(_points); }

    /// The attack point of `unit` as it was added, or as it is now if it was not. Nothing moves a unit between the
    /// spawner's adding and the step's simulation, so within the step both agree, and this spares a visit to the
    /// unit's transform.
    Vec3 AttackPointOf(const IAttackable& unit) const;
    Vec3 AttackPointOf(const QXSoldier& soldier) const {
        const std::uint32_t slot = soldier._crowdSlot;
        return slot < _addresses.size() && _addresses[slot] == &soldier ? _attackPoints[slot] : soldier.AttackPoint();
    }

    /// The points in the order of adding, starting with the one added as the `first`th.
    const Vec2* PointsFrom(std::size_t first) const { return _points.data() + first; }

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
    std::vector<Vec3> _attackPoints;
    std::vector<Ref<QXSoldier>> _soldiers;
    /// Tells a unit added now from one whose slot is of an earlier step.
    std::vector<const QXSoldier*> _addresses;
    PointGrid _grid{CellSize};
};

} // namespace Kitbag
