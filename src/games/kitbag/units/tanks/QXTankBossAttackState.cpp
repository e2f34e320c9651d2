/*
 * Drives a tank's shooting in two modes, chosen on entry. Without a target it fires one shell at
 * the ground ahead, waits for the cooldown and rolls on; with a target it digs in and shoots at it
 * again and again. Both modes go through Fire, which makes the shell, and Lob, which flies it and
 * then runs the explosion that the mode passed in.
 */
#include "games/kitbag/units/tanks/QXTankBossAttackState.h"

#include "engine/physics/Body2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "games/kitbag/units/tanks/QXTankBoss.h"

namespace Kitbag {
namespace {

// Indexed by the tank's level, from 0 to 7, and added to the gun's position. Each x is negative
// because the tank fires towards negative x.
constexpr std::array<Vec3, 8> LaunchOffsets{{{-3.f, 0.f, 0.f},
                                             {-3.f, 0.65f, 0.f},
                                             {-1.78f, 0.65f, 0.f},
                                             {-5.3f, 0.f, 0.f},
                                             {-2.32f, 0.f, 0.058f},
                                             {-2.05f, 0.f, 0.18f},
                                             {-2.5f, 0.f, 0.f},
                                             {-2.565f, 0.f, 0.f}}};

constexpr float DugInMass = 100.f;
constexpr float DugInDamping = 200.f;
constexpr float RecoilDistance = 0.3f;
constexpr float RecoilSeconds = 0.25f;
constexpr float ShotVolume = 0.2f;
/// From the gun's mouth down to the ground.
constexpr float GunHeight = 3.2f;
constexpr float GroundShotArc = 1.2f;
constexpr float CastleShotArc = 1.5f;
constexpr float FlightSeconds = 0.5f;

} // namespace

Vec3 QXTankBossAttackState::GetRPGOffset(int level) {
    // Level 8 or above, or a negative one, gets no offset, so the shell starts at the gun's own
    // position.
    return std::size_t(level) < LaunchOffsets.size() ? LaunchOffsets[std::size_t(level)] : Vec3(0.f);
}

void QXTankBossAttackState::Dispose() {
    // Ends the firing rhythm and the recoil. Shells in the air have no field here, so these kills
    // do not reach them.
    _attackSequence.Kill();
    _recoilTween.Kill();
}

void QXTankBossAttackState::OnEnterCustomActions() {
    _gun = _tankBoss->GetGunTransform();
    if (_tankBoss->CurrentTarget)
        BesiegeCastle();
    else
        _attackSequence =
            Sequence(this).Call([this] { ShootAhead(); }).Wait(_attackCooldown).Call([this] { TryRollOn(); });
}

void QXTankBossAttackState::BesiegeCastle() {
    // The great mass and damping keep the crowd from shoving the tank about during the siege. The
    // siege sequence repeats without end, so neither value is put back here.
    _tankBoss->Rigidbody->SetMass(DugInMass);
    _tankBoss->Rigidbody->SetLinearDamping(DugInDamping);
    _attackSequence = Sequence(this).Call([this] { ShootAtTarget(); }).Wait(_attackCooldown).Forever();
}

void QXTankBossAttackState::TryRollOn() {
    // The tank may have changed state during the cooldown, for instance by dying, and must not be
    // pulled back into walking.
    if (IsCurrent())
        _tankBoss->SetTransition(QXSoldierState::TankWalk);
}

void QXTankBossAttackState::ShootAhead() {
    SceneObject& shell = Fire();
    // The shell lands one attack range to the left of the mouth and 3.2 units below it: from (10,
    // 3.2) with a range of 6, at (4, 0).
    const Vec3 point = shell.Position() - Vec3(_tankBoss->AttackRange(), GunHeight, 0.f);
    Lob(shell, point, GroundShotArc, [this, point] { ExplodeOnGround(point); });
}

void QXTankBossAttackState::ShootAtTarget() {
    const Ref<IAttackable> target = _tankBoss->CurrentTarget;
    // The flight goes to the attack point read now, but ExplodeAt asks the target for its point
    // again on landing.
    Lob(Fire(), target->AttackPoint(), CastleShotArc, [this, target] { ExplodeAt(*target); });
}

/// Returns the new shell, at the gun's mouth.
SceneObject& QXTankBossAttackState::Fire() {
    const Vec3 mouth =
        _gun ? _gun->Position() + GetRPGOffset(_tankBoss->Data().SoldierLevel) : _tankBoss->Object().Position();
    _fireParticle->Object().SetPosition(mouth);
    _fireParticle->Play();
    _recoilTween.Kill();
    // The gun moves 0.3 to the right, against the direction of fire, and back. Two loops of 0.25
    // seconds make 0.5 in all.
    _recoilTween = LocalMoveTo(_gun, Right * RecoilDistance, RecoilSeconds).Relative().With(Ease::Linear);
    _recoilTween.Loops(2, Loop::BackAndForth);
    Combat::PlayVaried("TankHit", ShotVolume);
    return _projectileTemplate.InstantiateAt(mouth);
}

void QXTankBossAttackState::Lob(SceneObject& shell, Vec2 point, float height, Action onLanded) {
    // The point comes in as a Vec2, so its depth is dropped and the shell stays at the depth it
    // started from.
    const Vec3 end(point, shell.Position().z);
    shell.LookAt(end);
    // The shell is destroyed before the explosion runs, so onLanded must bring its own point or
    // target and not ask the shell.
    const auto land = [spent = Ref(shell), onLanded = std::move(onLanded)] {
        Destroy(spent);
        onLanded();
    };
    // Each shell has its own tween, so a new shot does not cut short one still in flight. The
    // easing starts slowly and is fastest at the landing.
    JumpTo(shell, end, height, 1, FlightSeconds).With(Ease::InCubic).OwnedBy(this).OnComplete(land);
}

/// A shell on the ground is measured to the soldiers' feet, and spares the castle.
void QXTankBossAttackState::ExplodeOnGround(Vec3 point) const {
    _explosionParticle.InstantiateAt(point);
    // This must be a copy: a soldier that dies from the blast erases itself from AliveSoldiers,
    // which would upset a loop over the list itself.
    const QXSoldierSpawner::Soldiers candidates = Combat::Spawner().AliveSoldiers[QXTeam::Player];
    if (candidates.empty())
        return;
    for (const Ref<QXSoldier>& soldier : candidates)
        if (SqrLength(Vec2(soldier->Object().Position() - point)) < _explosionRadius * _explosionRadius)
            soldier->TakeDamage(_tankBoss->Damage(), QXPlaceableName::TankWeapon);
    QXGameManager::Instance()->ShakeScreen();
}

void QXTankBossAttackState::ExplodeAt(const IAttackable& target) const {
    _explosionParticle.InstantiateAt(target.AttackPoint());
    // The area is centred on the target's attack point, and the candidates are all of the tank's
    // opponents, not just the target.
    Combat::HitArea(Combat::OpponentsOf(*_tankBoss), target.AttackPoint(), _explosionRadius, _tankBoss->Damage(),
                    QXPlaceableName::TankWeapon);
    QXGameManager::Instance()->ShakeScreen();
}

} // namespace Kitbag
