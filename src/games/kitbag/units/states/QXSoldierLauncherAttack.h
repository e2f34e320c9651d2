#pragma once

#include "games/kitbag/units/states/ProjectileState.h"

namespace Kitbag {

/// Fires a rocket at where the target stands now.
class QXSoldierLauncherAttack : public ExplosiveState {
public:
    /// Made at the weapon's muzzle with the first launch.
    Template<ParticleSystem> _fireParticleTemplate;
    Template<> _projectileTemplate;

    QXSoldierLauncherAttack() : ExplosiveState(QXSoldierState::LauncherAttack) {}

    void Dispose() override;

private:
    void Attack() override;
    void OnExitCustomActions() override;
    void Fire(Vec3 point);
    void LaunchRocket(Vec3 point);

    Ref<ParticleSystem> _fireParticle;
    Tween _weaponRotateTween;
    Tween _recoilTween;
};

} // namespace Kitbag
