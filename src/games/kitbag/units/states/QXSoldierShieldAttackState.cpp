/*
 * Thrusts the shield at the target's attack point, and hits and sounds when the thrust completes.
 */
#include "games/kitbag/units/states/QXSoldierShieldAttackState.h"

#include "games/kitbag/units/Aiming.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

constexpr float BashVolume = 0.5f;

} // namespace

void QXSoldierShieldAttackState::Dispose() {
    AttackState::Dispose();
    _weaponMoveTween.Kill();
}

Routine QXSoldierShieldAttackState::Bash() {
    _weaponMoveTween = Aiming::Thrust(*_soldier, _soldier->Weapon(), _soldier->CurrentTarget->AttackPoint())
                           .OwnedBy(this)
                           .OnComplete([this] { Strike(); });
    // Timed from the start of the thrust, not from the hit: a reload of 1 second ends 1 second
    // after the bash began.
    co_await Seconds(_soldier->ReloadTime());
    TryTransitionToWalking();
}

void QXSoldierShieldAttackState::Strike() {
    HitTarget();
    Combat::PlayHitSound(WeaponType(), BashVolume);
}

} // namespace Kitbag
