#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

class QXTankBoss;

/// A tank fires one shell at the ground ahead; or, with the castle in range, digs in and shells that for good.
class QXTankBossAttackState : public SoldierState {
public:
    Ref<QXTankBoss> _tankBoss;
    Ref<ParticleSystem> _fireParticle;
    Template<> _projectileTemplate;
    Template<> _explosionParticle;
    float _explosionRadius = 3.5f;
    float _attackCooldown = 2.f;

    QXTankBossAttackState() : SoldierState(QXSoldierState::TankAttack) {}

    /// From the gun to its mouth; zero for a level that has no gun.
    static Vec3 GetRPGOffset(int level);

    void Dispose() override;

private:
    void OnEnterCustomActions() override;
    void BesiegeCastle();
    void TryRollOn();

    void ShootAhead();
    void ShootAtTarget();
    SceneObject& Fire();
    void Lob(SceneObject& shell, Vec2 point, float height, Action onLanded);
    void ExplodeOnGround(Vec3 point) const;
    void ExplodeAt(const IAttackable& target) const;

    Ref<Transform> _gun;
    Tween _attackSequence;
    Tween _recoilTween;
};

} // namespace Kitbag
