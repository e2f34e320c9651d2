#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/enemies/VJEnemyType.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace Drune {
class HealthBar;
}

namespace VJ {

class VJEnemySpawner;
class VJPlayer;

/// An enemy: it walks at the hero until in range, then attacks on a cooldown. Hits push it back towards where it
/// appeared, a freeze stops it, and its death pays gold.
class VJEnemyBase : public Component {
public:
    /// Raised once for every death.
    static inline Event<> OnEnemyDied;

    /// Anchor of damage numbers.
    Ref<Transform> Head;
    /// What the hero's axes fly to.
    Ref<Transform> Torso;
    Ref<HealthBar> _healthBar;
    Ref<ParticleSystem> _deadParticle;
    Ref<SceneObject> _visuals;
    Ref<SceneObject> _iceCube;
    Ref<ParticleSystem> _frostParticle;
    VJEnemyType Type = VJEnemyType::None;
    float MoveSpeed = 1.f;
    float AttackRange = 1.f;
    /// The range is drawn anew at every walk start, up to this share longer.
    float AttackRangeVariance = 0.2f;
    float AttackCooldown = 2.f;
    float AttackDamage = 5.f;
    /// From the attack animation's start to the hit, or the arrow's launch.
    float AttackDelay = 0.2f;
    float MaxHealth = 100.f;
    /// Per unit of knockback; 0 makes the enemy immune.
    float KnockbackDistance = 1.f;
    int GoldRewardOnKill = 1;

    float CurrentHealth = 0.f;
    /// Health less the damage of axes already in flight.
    float ExpectedHealth = 0.f;
    /// Knockback never pushes the enemy further right than this.
    Vec3 SpawnPoint{0.f};

    virtual bool IsRanged() const { return false; }
    bool IsDead() const { return _isDead; }
    bool IsFrozen() const { return _isFrozen; }
    bool IsWalking() const { return _isWalking; }
    bool IsAttacking() const { return _isAttacking; }

    void Init(VJPlayer& player, VJEnemySpawner& spawner);
    void StartWalking();
    virtual void StartAttacking();
    void TakeDamage(float damage, bool alsoReduceExpectedHealth, float knockbackMultiplier, bool isCrit);
    void GetFrozen();
    void GiveGold();
    void RefreshHealthBar();
    void Dispose();

protected:
    void OnFrame() override;
    void OnDestroy() override;

    /// Waits out the cooldown, plays the attack and lands one blow on the hero at a time, until something restarts the
    /// walk.
    Routine AttackLoop();
    /// The blow itself, `AttackDelay` after the attack animation starts.
    virtual void Strike();
    bool CanBeginAttack() const;

    Ref<VJPlayer> _player;
    Ref<VJEnemySpawner> _enemySpawner;
    Ref<Animator> _animator;
    float _attackCooldownTimer = 0.f;

private:
    void StopMoving();
    void KnockBack(float knockbackMultiplier);
    void FlashRenderers();
    void ShowDamage(float damage, bool isCrit);
    void DieNow();
    void Thaw();
    void PayRemainingGold(int extra);

    Tween _moveTween;
    Tween _rangeCheckSequence;
    Tween _knockbackSequence;
    Tween _freezeSequence;
    RoutineHandle _attackSequence;
    bool _isWalking = false;
    bool _isDead = false;
    bool _isAttacking = false;
    bool _isFrozen = false;
    float _regularAnimatorSpeed = 1.f;
    float _effectiveAttackRangeSqr = 1.f;
    std::vector<Ref<SpriteRenderer>> _renderers;
    std::vector<Tween> _flashTweens;
};

} // namespace VJ
