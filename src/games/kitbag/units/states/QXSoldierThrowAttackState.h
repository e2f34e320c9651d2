#pragma once

#include "games/kitbag/units/states/ProjectileState.h"

namespace Kitbag {

/// Lobs a grenade to where the target stands now.
class QXSoldierThrowAttackState : public ExplosiveState {
public:
    QXSoldierThrowAttackState() : ExplosiveState(QXSoldierState::ThrowAttack) {}

private:
    void Attack() override;
    void Land(SceneObject& grenade, Vec3 point) const;
};

} // namespace Kitbag
