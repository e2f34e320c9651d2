#include "games/kitbag/units/Lineup.h"

#include <cmath>
#include <limits>

namespace Kitbag {

/// A soldier leaves the side's list as it dies, and a dead one is skipped here. Distances are measured from where the
/// soldiers stand now, exactly as a walk over the list measures them, and in the list's order: the binned ones, then
/// those who joined later.
Ref<QXSoldier> Lineup::Nearest(const std::vector<Ref<QXSoldier>>& soldiers, Vec2 origin, float& least) {
    if (soldiers.size() > _soldiers.size() + _joined.size())
        Rebuild(soldiers);
    if (_isStale)
        Bin();
    constexpr float Everywhere = std::numeric_limits<float>::infinity();
    // The nearest found by a narrower search, which a wider one can only match or better.
    float nearestSoFar = least;
    for (float radius = CellSize;; radius *= 2.f) {
        const bool isLast = radius >= _grid.Reach(origin) + Drift;
        float nearest = least;
        Ref<QXSoldier> found;
        const auto consider = [&](const Ref<QXSoldier>& soldier) {
            if (IsStanding(soldier))
                if (const float distance = SqrLength(Vec2(soldier->AttackPoint()) - origin); distance < nearest)
                    nearest = distance, found = soldier;
        };
        for (const PointGrid::Index i : _grid.Within(origin, isLast ? Everywhere : radius + Drift))
            if (!IsOutOfReach(_grid.Point(i), origin, std::min(nearest, nearestSoFar)))
                consider(_soldiers[i]);
        for (const Ref<QXSoldier>& soldier : _joined)
            consider(soldier);
        // Whoever was left out now stands farther than the radius.
        if (isLast || nearest < radius * radius) {
            least = nearest;
            return found;
        }
        nearestSoFar = std::min(nearestSoFar, nearest);
    }
}

/// Whether a soldier binned at `point` must now stand farther from `origin` than the root of `sqrDistance`, so that
/// looking at it could change nothing. The margin covers the rounding of either distance.
bool Lineup::IsOutOfReach(Vec2 point, Vec2 origin, float sqrDistance) {
    const float reach = std::sqrt(sqrDistance) * 1.001f + Drift + 0.001f;
    return SqrLength(point - origin) > reach * reach;
}

void Lineup::Take(const std::vector<Ref<QXSoldier>>& soldiers, const Vec2* points) {
    _soldiers = soldiers;
    _joined.clear();
    _points.assign(points, points + soldiers.size());
    _isStale = true;
}

/// For a list that grew without `Join`.
void Lineup::Rebuild(const std::vector<Ref<QXSoldier>>& soldiers) {
    _soldiers = soldiers;
    _joined.clear();
    _points.clear();
    for (const Ref<QXSoldier>& soldier : _soldiers)
        _points.emplace_back(soldier->AttackPoint());
    _isStale = true;
}

void Lineup::Bin() {
    _grid.Build(_points);
    _isStale = false;
}

} // namespace Kitbag
