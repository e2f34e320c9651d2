#include "games/kitbag/units/states/QXSoldierProjectileThrowAttackState.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

/// Degrees a second, clockwise.
constexpr float SpinSpeed = 640.f;
/// In the target's own space.
constexpr Vec3 ImpactPoint{0.f, 1.23f, -4.f};
constexpr float ThrowVolume = 0.5f;

} // namespace

void QXSoldierProjectileThrowAttackState::Attack() {
    const Ref blade = ReleaseWeapon();
    RotateBy(blade, Forward * -360.f, 360.f / SpinSpeed).With(Ease::Linear).Forever();
    blade->SetParent(_soldier->CurrentTarget->GetTransform());
    // A slow flight may outlast the thrower.
    LocalMoveTo(blade, ImpactPoint, _projectileSpeed)
        .BySpeed()
        .With(Ease::Linear)
        .OnComplete([self = Ref(this), blade] {
            if (self)
                self->HitTarget();
            Destroy(blade);
        });
    Combat::PlayHitSound(WeaponType(), ThrowVolume);
    StartReload();
}

} // namespace Kitbag
