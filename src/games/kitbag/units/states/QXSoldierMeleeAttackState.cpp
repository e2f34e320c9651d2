/*
 * Plays a melee blow as a routine: the weapon is raised, held, brought down and, at the end of the
 * stroke, the target is hit with a sound. The reload begins after that, and then the soldier tries
 * to walk again. The weapon's swing turns the soldier's melee pivot, not the weapon itself.
 */
#include "games/kitbag/units/states/QXSoldierMeleeAttackState.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

constexpr float RaisedAngle = 60.f;
constexpr float StruckAngle = -80.f;
constexpr float TurnSeconds = 0.1f;
constexpr float PauseSeconds = 0.05f;
constexpr float StrikeSeconds = 0.07f;

float VolumeOf(QXPlaceableName weapon) {
    using enum QXPlaceableName;
    if (weapon == Lightsaber || weapon == Sentinel || weapon == Oblivion || weapon == Abyss)
        return 0.25f;
    return weapon == EMP ? 0.075f : 0.1f;
}

} // namespace

void QXSoldierMeleeAttackState::Dispose() {
    AttackState::Dispose();
    _weaponRotateTween.Kill();
    _attackSequence.Kill();
}

void QXSoldierMeleeAttackState::OnExitCustomActions() {
    // Dispose goes first, or it would kill the tween that returns the weapon to rest.
    Dispose();
    _weaponRotateTween = TurnWeaponTo(RestAngle, TurnSeconds).With(Ease::Linear);
}

Routine QXSoldierMeleeAttackState::Swing() {
    // The blow lands 0.1 + 0.05 + 0.07 = 0.22 seconds after the start. From rest the pivot turns
    // from -40 to 60 degrees, then through 140 degrees down to -80.
    _attackSequence = Sequence(this)
                          .Append(TurnWeaponTo(RaisedAngle, TurnSeconds))
                          .Wait(PauseSeconds)
                          .Append(TurnWeaponTo(StruckAngle, StrikeSeconds).With(Ease::InBack))
                          .Call([this] { Strike(); });
    co_await _attackSequence;
    // This turn is not awaited, so the weapon returns while the reload runs. With a reload of 1
    // second the whole routine takes about 1.22.
    _weaponRotateTween = TurnWeaponTo(RestAngle, TurnSeconds);
    co_await Seconds(_soldier->ReloadTime());
    TryTransitionToWalking();
}

void QXSoldierMeleeAttackState::Strike() {
    HitTarget();
    Combat::PlayHitSound(WeaponType(), VolumeOf(WeaponType()));
}

Tween QXSoldierMeleeAttackState::TurnWeaponTo(float degrees, float seconds) const {
    return LocalRotateTo(_soldier->MeleePivot, RotationZ(degrees), seconds);
}

} // namespace Kitbag
