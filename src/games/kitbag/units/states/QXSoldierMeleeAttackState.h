#pragma once

#include "games/kitbag/units/states/AttackState.h"

namespace Kitbag {

/// Winds up, strikes, and only then begins to reload.
class QXSoldierMeleeAttackState : public AttackState {
public:
    /// The angle, in degrees, at which the weapon is carried.
    static constexpr float RestAngle = -40.f;

    QXSoldierMeleeAttackState() : AttackState(QXSoldierState::MeleeAttack, QXTalentType::MeleeWeaponDamageIncrease) {}

    void Dispose() override;

private:
    void Attack() override { StartRoutine(Swing()); }
    void OnExitCustomActions() override;

    Routine Swing();
    void Strike();
    Tween TurnWeaponTo(float degrees, float seconds) const;

    Tween _weaponRotateTween;
    Tween _attackSequence;
};

} // namespace Kitbag
