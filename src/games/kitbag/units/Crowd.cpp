/*
 * Fills four parallel arrays, one entry per soldier, and notes each soldier's index in the soldier
 * itself for direct lookup.
 */
#include "games/kitbag/units/Crowd.h"

namespace Kitbag {

// Soldiers keep their old slot numbers; the address comparison in the lookup catches those.
void Crowd::Clear() {
    _points.clear();
    _attackPoints.clear();
    _soldiers.clear();
    _addresses.clear();
}

void Crowd::Add(QXSoldier& soldier) {
    // Taken before the arrays grow, so the first soldier gets slot 0.
    soldier._crowdSlot = std::uint32_t(_soldiers.size());
    const Vec3 point = soldier.AttackPoint();
    _points.emplace_back(point);
    _attackPoints.push_back(point);
    _soldiers.emplace_back(soldier);
    _addresses.push_back(&soldier);
}

Vec3 Crowd::AttackPointOf(const IAttackable& unit) const {
    const QXSoldier* soldier = unit.AsSoldier();
    return soldier ? AttackPointOf(*soldier) : unit.AttackPoint();
}

} // namespace Kitbag
