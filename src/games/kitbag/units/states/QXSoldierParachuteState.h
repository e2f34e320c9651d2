#pragma once

#include "games/kitbag/units/states/ArmedState.h"

namespace Kitbag {

class AimedShot;
class QXSoldierDeathSplat;

/// A paratrooper glides to its landing point, and shoots on the way unless it is a melee soldier.
class QXSoldierParachuteState : public ArmedState {
public:
    Ref<AimedShot> _gun;
    Ref<QXSoldierDeathSplat> _deathSplat;
    Ref<SceneObject> _shadow;
    Ref<SceneObject> _playerParachuteVisual;
    Ref<SceneObject> _enemyParachuteVisual;
    float _parachuteDuration = 2.f;

    QXSoldierParachuteState() : ArmedState(QXSoldierState::Parachute, QXTalentType::RangedWeaponDamageIncrease) {}

    void Dispose() override;

private:
    void OnEnterCustomActions() override;
    void OnExitCustomActions() override;
    void Land();
    Routine FightInTheAir();

    Ref<SceneObject> _parachuteVisual;
    Tween _parachuteTween;
};

} // namespace Kitbag
