/*
 * Drives a goblin through phases made of tweens and sequences: Init starts the walk, a repeating
 * range check turns it into the attack loop, and a hit ends both and starts a knockback whose
 * completion starts the walk again. StopAll clears the walk, the check and the attack before the
 * next phase begins. Once the health is used up, walking, attacking and further hits all return
 * early. Init must run first, because it supplies the viking, the animator and the health.
 */
#include "games/fishing/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/SoundManager.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

constexpr float RangeCheckInterval = 0.25f;
constexpr float KnockbackSeconds = 0.1f;
constexpr float CorpseSeconds = 3.f;

const char* DeathState() {
    return Random::Range(0, 2) == 0 ? "Die1" : "Die2";
}

} // namespace

void Enemy::Init(PlayerViking& player, EnemySpawner& spawner) {
    _player = player;
    _enemySpawner = spawner;
    _animator = Object().GetInChildren<Animator>(Search::IncludeInactive);
    _flash.Init(Object());
    CurrentHealth = ExpectedHealth = MaxHealth;
    // Health is 0 until Init has run, so IsDead also asks for this flag and does not take a fresh
    // goblin for a dead one.
    _wasInitialised = true;
    Vec3 target = player.Object().Position();
    target.y = Object().Position().y;
    Object().LookAt(target);
    StartWalking();
}

void Enemy::OnDestroy() {
    StopAll();
    _knockbackSequence.Kill();
}

void Enemy::StopAll() {
    _moveTween.Kill();
    _rangeCheckSequence.Kill();
    _attackSequence.Kill();
}

void Enemy::StartWalking() {
    if (CurrentHealth <= 0.f || !_player)
        return;
    StopAll();
    _moveTween = MoveTo(Object(), _player->Object().Position(), MoveSpeed).BySpeed().With(Ease::Linear);
    // Still set after a hit taken on the walk, so the clip plays on; BeginAttack clears it, and
    // the walk after an attack fades in anew.
    if (!_isWalking && _animator)
        _animator->CrossFade("Walk", 0.1f);
    _isWalking = true;
    // With a range of 1 and a variance of 0.2 the limit falls between 1 and 1.2, stored as 1 to
    // 1.44 for the squared comparison.
    const float range = AttackRange * (1.f + Random::Range(0.f, AttackRangeVariance));
    _effectiveAttackRangeSqr = range * range;
    _rangeCheckSequence = Sequence(this).Wait(RangeCheckInterval).Call(Call(*this, &Enemy::CheckRange)).Forever();
}

void Enemy::CheckRange() {
    if (!_player)
        return;
    const Vec3 offset = _player->Object().Position() - Object().Position();
    if (glm::dot(offset, offset) <= _effectiveAttackRangeSqr)
        StartAttacking();
}

bool Enemy::BeginAttack() {
    if (CurrentHealth <= 0.f)
        return false;
    StopAll();
    _isWalking = false;
    return true;
}

void Enemy::StartAttacking() {
    if (!BeginAttack())
        return;
    const Ref<PlayerViking> player = _player;
    const float damage = AttackDamage;
    const auto strike = [player, damage] {
        if (player)
            player->TakeDamage(damage);
    };
    const auto swing = [this] {
        if (_animator)
            _animator->CrossFade("Attack", 0.1f);
    };
    // The two waits add up to the pause: 0.2 and 1.8 seconds make 2. The loop does not check the
    // range again.
    _attackSequence = Sequence(this)
                          .Call(swing)
                          .Wait(AttackDelay)
                          .Call(strike)
                          .Wait(std::max(PauseBetweenAttacks - AttackDelay, 0.f))
                          .Forever();
}

void Enemy::TakeDamage(float damage) {
    if (CurrentHealth <= 0.f)
        return;
    CurrentHealth -= damage;
    if (Head)
        FloatingBase::Show(Head->Position(), std::to_string(int(damage)),
                           {.yOffset = 1.f, .xOffset = -0.5f, .zOffset = 0.f, .durationOverride = 0.2f});
    StopAll();
    // Runs for a killing blow too: the body still slides back, and StartWalking then returns at
    // once because the health is gone.
    KnockBack();
    _flash.Flash(Colors::White);
    if (_getHitParticleTemplate) {
        SceneObject& particle = _getHitParticleTemplate.InstantiateUnder(Object());
        if (Torso)
            particle.SetPosition(Torso->Position());
    }
    SoundManager::PlayClip("EnemyHit", {.volume = 0.25f, .pitchVariance = 0.2f});
    if (CurrentHealth <= 0.f)
        Die();
}

void Enemy::KnockBack() {
    _knockbackSequence.Kill();
    Vec3 direction(0.f);
    if (_player) {
        const Vec3 away = Object().Position() - _player->Object().Position();
        // On the viking's very spot there is no direction to normalise; the goblin then stays put
        // for the knockback time and walks on.
        if (glm::length(away) >= 1e-5f)
            direction = glm::normalize(away);
    }
    _knockbackSequence = MoveTo(Object(), Object().Position() + direction * KnockbackDistance, KnockbackSeconds)
                             .With(Ease::Linear)
                             .OnComplete(Call(*this, &Enemy::StartWalking));
}

void Enemy::Die() {
    // Leaves the list before the event is raised, so that listeners no longer find it among the
    // living; empty references go too.
    if (_enemySpawner)
        std::erase_if(_enemySpawner->AliveEnemies,
                      [this](const Ref<Enemy>& alive) { return !alive || alive.Get() == this; });
    StopAll();
    _isWalking = false;
    if (_animator)
        _animator->CrossFade(DeathState(), 0.1f);
    if (_skullParticleTemplate) {
        SceneObject& skull = _skullParticleTemplate.InstantiateUnder(Object());
        skull.SetLocalPosition(Vec3(0.f, 0.5f, 0.f));
    }
    OnEnemyDied.Raise();
    Destroy(Object(), CorpseSeconds);
}

} // namespace _Fishing
