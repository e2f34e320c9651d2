#pragma once

#include "games/kitbag/units/states/ArmedState.h"

namespace Kitbag {

/// One attack and its reload, after which the soldier walks again and so picks the next target.
class AttackState : public ArmedState {
public:
    void Dispose() override;
    /// Does nothing once the soldier has left this state.
    void TryTransitionToWalking();

protected:
    explicit AttackState(QXSoldierState id, QXTalentType damageTalent = QXTalentType::RangedWeaponDamageIncrease)
        : ArmedState(id, damageTalent) {}

    /// Runs on entry, and only with a live target.
    virtual void Attack() = 0;
    void StartReload();

private:
    void OnEnterCustomActions() final;
    Routine WalkOnNextFrame();

    Tween _reloadSequence;
};

} // namespace Kitbag
