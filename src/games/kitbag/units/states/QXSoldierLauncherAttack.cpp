/*
 * Runs a rocket attack as a chain of tween callbacks: the weapon turns, Fire plays the muzzle
 * particle and the recoil, and the rocket flies and explodes. The target's point is read once, in
 * Attack, and handed down the chain, so a target that walks on is not followed.
 */
#include "games/kitbag/units/states/QXSoldierLauncherAttack.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Aiming.h"

namespace Kitbag {
namespace {

constexpr float FlightSeconds = 0.5f;

} // namespace

void QXSoldierLauncherAttack::Dispose() {
    AttackState::Dispose();
    _weaponRotateTween.Kill();
    _recoilTween.Kill();
}

void QXSoldierLauncherAttack::Attack() {
    const Vec3 point = _soldier->CurrentTarget->AttackPoint();
    _weaponRotateTween.Kill();
    _weaponRotateTween = Aiming::TurnTowards(*_soldier, _soldier->Weapon(), point).OwnedBy(this);
    _weaponRotateTween.OnComplete([this, point] { Fire(point); });
    // The reload starts together with the turn, so the time spent aiming counts towards it.
    StartReload();
}

void QXSoldierLauncherAttack::OnExitCustomActions() {
    // Dispose must come first, since afterwards it would kill the tween that turns the weapon
    // back.
    Dispose();
    _weaponRotateTween = Aiming::TurnBack(_soldier->Weapon());
}

void QXSoldierLauncherAttack::Fire(Vec3 point) {
    // LaunchRocket starts from this particle's position, so it has to exist by then.
    if (!_fireParticle)
        _fireParticle = _fireParticleTemplate.InstantiateUnder(_soldier->Muzzle);
    _fireParticle->Play();
    _recoilTween = Aiming::Recoil(*_soldier, _soldier->Weapon(), point);
    LaunchRocket(point);
}

void QXSoldierLauncherAttack::LaunchRocket(Vec3 point) {
    const Ref rocket = _projectileTemplate.InstantiateAt(_fireParticle->Object().Position() + InFront);
    // The rocket keeps its own depth in flight, while the blast uses the point as it was aimed.
    const Vec3 end(Vec2(point), rocket->Position().z);
    rocket->LookAt(end);
    // The flight is kept in no field, so the kills in Dispose do not touch it.
    MoveTo(rocket, end, FlightSeconds).With(Ease::InExpo).OwnedBy(this).OnComplete([this, rocket, point] {
        Destroy(rocket);
        Explode(point);
    });
}

} // namespace Kitbag
