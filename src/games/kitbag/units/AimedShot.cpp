/*
 * Fires a gun in stages: `Shoot` starts a turn, and only the end of that turn flashes, deals the
 * hit, recoils and plays the sound. A turn killed by `Stop` or by a newer shot therefore never
 * calls its `hit`. The turn and the recoil are separate tweens on the same pivot, one for rotation
 * and one for position.
 */
#include "games/kitbag/units/AimedShot.h"

#include "engine/render/ParticleSystem.h"
#include "games/kitbag/units/Aiming.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

constexpr float ShotVolume = 0.1f;

} // namespace

void AimedShot::OnStart() {
    _weaponInitialLocalPos = _soldier->RangedPivot->LocalPosition();
}

void AimedShot::Shoot(Action hit) {
    _weaponRotateTween.Kill();
    _weaponRotateTween = Aiming::TurnTowards(*_soldier, *_soldier->RangedPivot, _soldier->CurrentTarget->AttackPoint())
                             .OwnedBy(this)
                             .OnComplete([this, hit = std::move(hit)] { Fire(hit); });
}

void AimedShot::Stop() {
    _weaponRotateTween.Kill();
    _recoilTween.Kill();
}

void AimedShot::Lower() {
    _weaponRotateTween = Aiming::TurnBack(*_soldier->RangedPivot);
}

void AimedShot::Fire(const Action& hit) {
    // Read before `hit` runs, as the hit may change or remove the target that the recoil still
    // needs.
    const Vec3 target = _soldier->CurrentTarget->AttackPoint();
    Flash();
    hit();
    Recoil(target);
    Combat::PlayHitSound(_soldier->Data().WeaponType, ShotVolume);
}

void AimedShot::Flash() {
    if (!_muzzleFlash)
        _muzzleFlash = _particleByWeapon->At(_soldier->Data().WeaponType).InstantiateUnder(_soldier->Muzzle);
    _muzzleFlash->Play();
}

void AimedShot::Recoil(Vec3 target) {
    // The recoil moves relative to where the gun is, so an unfinished one must end first or the
    // offsets would add up.
    FinishRecoil();
    _recoilTween = Aiming::Recoil(*_soldier, *_soldier->RangedPivot, target).OwnedBy(this).OnComplete([this] {
        _soldier->RangedPivot->SetLocalPosition(_weaponInitialLocalPos);
    });
}

} // namespace Kitbag
