#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/kitbag/Namespaces.h"

#include <vector>

namespace Kitbag {

class QXSoldier;

/// The attack points of all units, side by side in memory: every walker looks at every one in each physics step.
class Crowd {
public:
    void Clear();
    void Add(QXSoldier& soldier);

    /// Calls `visit(soldier, itsPoint)` for those within `radius` of `center`, in the order of adding.
    template <class Visit>
    void ForEachNear(Vec2 center, float radius, Visit visit) const {
        const float sqrRadius = radius * radius;
        for (std::size_t i = 0, count = _points.size(); i < count; ++i) {
            const float x = _points[i].x - center.x, y = _points[i].y - center.y;
            if (x * x + y * y <= sqrRadius)
                visit(*_soldiers[i], _points[i]);
        }
    }

private:
    std::vector<Vec2> _points;
    std::vector<Ref<QXSoldier>> _soldiers;
};

} // namespace Kitbag
