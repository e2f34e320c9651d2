#pragma once

#include "games/kitbag/units/states/ProjectileState.h"

namespace Kitbag {

/// Throws a spinning weapon that follows its target.
class QXSoldierProjectileThrowAttackState : public ProjectileState {
public:
    /// Units a second.
    float _projectileSpeed = 3.5f;

    QXSoldierProjectileThrowAttackState() : ProjectileState(QXSoldierState::ProjectileThrowAttack) {}

private:
    void Attack() override;
};

} // namespace Kitbag
