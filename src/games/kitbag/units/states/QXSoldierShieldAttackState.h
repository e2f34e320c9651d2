#pragma once

#include "games/kitbag/units/states/AttackState.h"

namespace Kitbag {

/// Bashes with the shield. The reload runs meanwhile.
class QXSoldierShieldAttackState : public AttackState {
public:
    QXSoldierShieldAttackState() : AttackState(QXSoldierState::ShieldAttack, QXTalentType::MeleeWeaponDamageIncrease) {}

    void Dispose() override;

private:
    void Attack() override { StartRoutine(Bash()); }
    Routine Bash();
    void Strike();

    Tween _weaponMoveTween;
};

} // namespace Kitbag
