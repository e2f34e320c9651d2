#include "games/kitbag/units/Crowd.h"

#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

void Crowd::Clear() {
    _points.clear();
    _soldiers.clear();
}

void Crowd::Add(QXSoldier& soldier) {
    _points.emplace_back(soldier.AttackPoint());
    _soldiers.emplace_back(soldier);
}

} // namespace Kitbag
