#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/enemies/EmissionFlash.h"
#include "games/fishing/enemies/LevelConfig.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace _Fishing {

class EnemySpawner;
class PlayerViking;

/// A goblin. It walks at the viking, stops in range and hits him in a loop until it dies; a hit knocks it back and
/// sends it walking again. Its expected health is its health less the axes already thrown at it, so that the viking
/// throws no more than it needs.
class Enemy : public Component {
public:
    /// Raised once for every death.
    static inline Event<> OnEnemyDied;

    /// Where its damage numbers appear.
    Ref<Transform> Head;
    /// What axes fly to.
    Ref<Transform> Torso;
    Template<> _skullParticleTemplate;
    Template<> _getHitParticleTemplate;
    EnemyType Type = EnemyType::Goblin;
    float MoveSpeed = 1.f;
    float AttackRange = 1.f;
    /// The range is stretched by up to this share, drawn anew at every walk start.
    float AttackRangeVariance = 0.2f;
    float PauseBetweenAttacks = 2.f;
    float AttackDamage = 5.f;
    /// From the swing to the hit.
    float AttackDelay = 0.2f;
    float MaxHealth = 100.f;
    float KnockbackDistance = 1.f;

    float CurrentHealth = 0.f;
    float ExpectedHealth = 0.f;

    virtual ~Enemy() = default;

    bool IsWalking() const { return _isWalking; }
    bool IsAttacking() const { return _attackSequence.IsAlive(); }
    bool IsDead() const { return CurrentHealth <= 0.f && _wasInitialised; }

    void Init(PlayerViking& player, EnemySpawner& spawner);
    void StartWalking();
    virtual void StartAttacking();
    void TakeDamage(float damage);

protected:
    void OnDestroy() override;

    /// The walk and the range check are over: it stands and fights.
    bool BeginAttack();
    void StopAll();

    Ref<PlayerViking> _player;
    Ref<EnemySpawner> _enemySpawner;
    /// Its body: "Walk", "Attack", "Die1", "Die2".
    Ref<Animator> _animator;
    Tween _attackSequence;

private:
    void CheckRange();
    void KnockBack();
    void Die();

    Tween _moveTween;
    Tween _rangeCheckSequence;
    Tween _knockbackSequence;
    EmissionFlash _flash;
    float _effectiveAttackRangeSqr = 1.f;
    bool _isWalking = false;
    bool _wasInitialised = false;
};

} // namespace _Fishing
