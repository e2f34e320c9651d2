/*
 * Glides a soldier down to its landing point by tween, then hands it over to walking. Soldiers
 * that are not melee run a firing loop beside the glide. Landing restores the splat and the
 * shadow, while leaving the state hides the parachute, lowers the gun and gives the body back to
 * physics.
 */
#include "games/kitbag/units/states/QXSoldierParachuteState.h"

#include "engine/physics/Body2D.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/units/AimedShot.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierDeathSplat.h"

namespace Kitbag {
namespace {

constexpr float TargetCheckInterval = 0.2f;

} // namespace

void QXSoldierParachuteState::Dispose() {
    // The dead state disposes of this state even if it was never entered, and then no parachute
    // has been chosen yet.
    if (_parachuteVisual)
        _parachuteVisual->SetActive(false);
    _parachuteTween.Kill();
    _gun->Stop();
    StopAllRoutines();
}

void QXSoldierParachuteState::OnEnterCustomActions() {
    // A kinematic body ignores forces, which would otherwise pull against the tween.
    _soldier->Rigidbody->SetKinematic(true);
    _deathSplat->Disabled = true;
    _shadow->SetActive(false);
    _parachuteVisual = _soldier->IsEnemy() ? _enemyParachuteVisual : _playerParachuteVisual;
    _parachuteVisual->SetActive(true);
    _parachuteTween = MoveTo(_soldier, _soldier->ParachuteLandingPoint(), _parachuteDuration).With(Ease::Linear);
    _parachuteTween.OwnedBy(this).OnComplete([this] { Land(); });
    if (!_soldier->IsMelee())
        StartRoutine(FightInTheAir());
}

void QXSoldierParachuteState::OnExitCustomActions() {
    Dispose();
    _gun->Lower();
    _soldier->Rigidbody->SetKinematic(false);
}

void QXSoldierParachuteState::Land() {
    // Only landing clears this, so a soldier killed in the air dies with its splat still disabled.
    _deathSplat->Disabled = false;
    _shadow->SetActive(true);
    _soldier->SetTransition(QXSoldierState::Walk);
}

Routine QXSoldierParachuteState::FightInTheAir() {
    while (true) {
        co_await Seconds(TargetCheckInterval);
        // A failed search is repeated after 0.2 seconds. After a shot the reload and the next
        // check add up: a reload of 1 second gives a shot about every 1.2.
        if (Combat::TargetNearestOpponent(*_soldier) && _soldier->HasLiveTarget()) {
            _gun->Shoot([this] { HitTarget(); });
            co_await Seconds(_soldier->ReloadTime());
        }
    }
}

} // namespace Kitbag
