#pragma once

#include "games/kitbag/units/PointGrid.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

/// One side's soldiers where they stood at the start of a physics step, binned for the search for the nearest.
/// Until the next step a soldier moves only by that step's simulation, tweens and its walk's sway, far less than
/// `Drift`.
class Lineup {
public:
    static constexpr float Drift = 2.f;

    /// At the start of each physics step, with the side's living soldiers in order and their attack points.
    void Take(const std::vector<Ref<QXSoldier>>& soldiers, const Vec2* points);
    /// A soldier who joined the side's list since; it is looked at apart until the next step.
    void Join(Ref<QXSoldier> soldier) { _joined.push_back(soldier); }
    /// Of `soldiers` (which must be the side's living soldiers, in order), the first of those nearest to `origin` that
    /// is nearer than `least`, which it then lowers; null when there is none.
    Ref<QXSoldier> Nearest(const std::vector<Ref<QXSoldier>>& soldiers, Vec2 origin, float& least);

private:
    static constexpr float CellSize = 4.f;

    void Rebuild(const std::vector<Ref<QXSoldier>>& soldiers);
    void Bin();
    static bool IsOutOfReach(Vec2 point, Vec2 origin, float sqrDistance);
    static bool IsStanding(const Ref<QXSoldier>& soldier) { return soldier && !soldier->IsDead(); }

    bool _isStale = true;
    std::vector<Ref<QXSoldier>> _soldiers;
    std::vector<Ref<QXSoldier>> _joined;
    std::vector<Vec2> _points;
    PointGrid _grid{CellSize};
};

} // namespace Kitbag
