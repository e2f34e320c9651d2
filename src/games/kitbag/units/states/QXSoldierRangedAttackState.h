#pragma once

#include "games/kitbag/units/states/AttackState.h"

namespace Kitbag {

class AimedShot;

/// One aimed shot, which never misses.
class QXSoldierRangedAttackState : public AttackState {
public:
    Ref<AimedShot> _gun;

    QXSoldierRangedAttackState() : AttackState(QXSoldierState::RangedAttack) {}

    void Dispose() override;

private:
    void Attack() override;
    void OnExitCustomActions() override;
};

} // namespace Kitbag
