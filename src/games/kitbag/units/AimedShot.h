#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

using MuzzleFlashes = OrderedMap<QXPlaceableName, Template<ParticleSystem>>;

/// A soldier's gun, on the ground and under the parachute alike: it turns to the target, fires and recoils.
class AimedShot : public Component {
public:
    Ref<QXSoldier> _soldier;
    /// Shared by all soldiers; each makes only the flash of its own weapon.
    std::shared_ptr<const MuzzleFlashes> _particleByWeapon;

    /// `hit` deals the damage once the gun has turned.
    void Shoot(Action hit);
    /// Calls off a shot that is not yet fired, and leaves a recoiling gun where it is until the next one.
    void Stop();
    void FinishRecoil() { _recoilTween.Complete(); }
    void Lower();

private:
    void OnStart() override;
    void Fire(const Action& hit);
    void Flash();
    void Recoil(Vec3 target);

    Ref<ParticleSystem> _muzzleFlash;
    Tween _weaponRotateTween;
    Tween _recoilTween;
    Vec3 _weaponInitialLocalPos{0.f};
};

} // namespace Kitbag
