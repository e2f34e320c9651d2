/*
 * Drives an enemy from its spawn to its death: it walks at the hero, attacks once in range, takes
 * hits and pays gold when killed. Init must run first, since it supplies the hero, fills the
 * health and starts the walk. While walking, a repeated distance check leads to AttackLoop. A
 * knockback or a freeze breaks either off through StopMoving and returns through StartWalking. The
 * flags for walking, attacking, frozen and dead decide which of these changes may happen. Dispose
 * ends the running motion when the hero dies or the enemy is destroyed.
 */
#include "games/gate_run/enemies/VJEnemyBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/HitFlash.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/RendererFlash.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"

namespace VJ {
namespace {

constexpr float RangeCheckInterval = 0.05f;
/// What flies to the counter as icons; the rest of a large reward follows in steps.
constexpr int MaxGoldIcons = 20;
constexpr int GoldSteps = 50;

void AddGold(int amount) {
    VJCurrencyManager::SetGold(VJCurrencyManager::Gold() + amount);
}

} // namespace

void VJEnemyBase::Init(VJPlayer& player, VJEnemySpawner& spawner) {
    _player = player;
    _enemySpawner = spawner;
    _animator = Object().GetInChildren<Animator>(Search::IncludeInactive);
    for (SpriteRenderer* renderer : Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
        if (renderer->Object().Get<SpriteEffects>())
            _renderers.emplace_back(renderer);
    // Runs parallel to _renderers, with one tween slot for each, so both must keep the same size.
    _flashTweens.resize(_renderers.size());
    if (_healthBar)
        _healthBar->Object().SetActive(false);
    CurrentHealth = ExpectedHealth = MaxHealth;
    if (_animator)
        _regularAnimatorSpeed = _animator->Speed;
    // Comes after the hero is set, as StartWalking returns at once without one.
    StartWalking();
    VJPlayer::OnPlayerDied.Subscribe(this, &VJEnemyBase::Dispose);
}

void VJEnemyBase::OnFrame() {
    // Counts down in every state, so the time spent walking or being knocked back also shortens
    // the wait for the next attack.
    _attackCooldownTimer -= Time::Delta();
}

void VJEnemyBase::OnDestroy() {
    Dispose();
}

// Leaves _isAttacking as it was, and StartWalking is what clears it. A living enemy that is
// stopped here in mid-attack cannot attack again until it has walked.
void VJEnemyBase::StopMoving() {
    _moveTween.Kill();
    _rangeCheckSequence.Kill();
    _attackSequence.Stop();
}

void VJEnemyBase::StartWalking() {
    // A knockback that ends during a freeze must not set the frozen enemy going.
    if (_isDead || _isFrozen || !_player)
        return;
    StopMoving();
    // The target is the hero's position at this moment; it is not updated until the next call.
    _moveTween = MoveTo(Object(), _player->Object().Position(), MoveSpeed).BySpeed().With(Ease::Linear);
    if (!_isWalking && _animator)
        _animator->CrossFade("Walk", 0.1f);
    _isWalking = true;
    _isAttacking = false;
    // Drawn anew for each walk, so that enemies do not all stop at one distance. A range of 2 with
    // a variance of 0.5 gives 2 to 3. The square is kept to compare with the squared distance.
    const float range = AttackRange * (1.f + Random::Range(0.f, AttackRangeVariance));
    _effectiveAttackRangeSqr = range * range;
    _rangeCheckSequence = Sequence(this)
                              .Wait(RangeCheckInterval)
                              .Call([this] {
                                  const Vec3 offset = _player->Object().Position() - Object().Position();
                                  if (glm::dot(offset, offset) <= _effectiveAttackRangeSqr)
                                      StartAttacking();
                              })
                              .Forever();
}

void VJEnemyBase::StartAttacking() {
    if (!CanBeginAttack())
        return;
    _attackSequence = StartRoutine(AttackLoop());
}

bool VJEnemyBase::CanBeginAttack() const {
    return CurrentHealth > 0.f && !_isAttacking && !_isDead && !_isFrozen;
}

Routine VJEnemyBase::AttackLoop() {
    // Ends the walk directly and not through StopMoving, which would also stop _attackSequence,
    // the handle of this routine.
    _moveTween.Kill();
    _rangeCheckSequence.Kill();
    _isWalking = false;
    _isAttacking = true;
    while (true) {
        _animator->CrossFade("Idle", 0.1f);
        // Once the hero has no health left the loop ends in the idle pose. _isAttacking stays
        // true, so no new attack begins.
        if (VJSkillConstants::PlayerCurrentHealth <= 0.f)
            co_return;
        co_await Until([this] { return _attackCooldownTimer <= 0.f; });
        _animator->CrossFade("Attack", 0.1f);
        co_await Seconds(AttackDelay);
        Strike();
        // Set only after the strike, so an attack broken off during AttackDelay uses up no
        // cooldown.
        _attackCooldownTimer = AttackCooldown;
    }
}

void VJEnemyBase::Strike() {
    if (_player)
        _player->TakeDamage(AttackDamage);
}

void VJEnemyBase::TakeDamage(float damage, bool alsoReduceExpectedHealth, float knockbackMultiplier, bool isCrit) {
    // A dead enemy stays in the scene for a while; without this test, further hits would kill it
    // again and pay its gold twice.
    if (_isDead)
        return;
    CurrentHealth -= damage;
    if (alsoReduceExpectedHealth)
        ExpectedHealth -= damage;
    ShowDamage(damage, isCrit);
    // A frozen enemy takes the damage but stays in place.
    if (KnockbackDistance != 0.f && !_isFrozen)
        KnockBack(knockbackMultiplier);
    FlashRenderers();
    if (_healthBar) {
        _healthBar->Object().SetActive(true);
        RefreshHealthBar();
    }
    SoundManager::PlayClip("EnemyHit", {.volume = 0.25f, .pitchVariance = 0.2f});
    if (CurrentHealth <= 0.f)
        DieNow();
}

void VJEnemyBase::ShowDamage(float damage, bool isCrit) {
    const bool isBoss = IsBoss(Type);
    const float offset = isBoss ? -1.f : -0.5f;
    // Damage is rounded down: a critical hit of 12.7 shows as "12!".
    const std::string text = std::to_string(FloorToInt(damage)) + (isCrit ? "!" : "");
    FloatingBase::Show(Head->Position(), text,
                       {.yOffset = isBoss ? 1.5f : 1.f,
                        .xOffset = offset,
                        .zOffset = offset,
                        .overrideColor = isCrit ? Colors::Red : VJPlayer::WorldColor(),
                        .overrideFontSize = isCrit ? 0.75f : 0.5f,
                        .durationOverride = 0.2f});
}

void VJEnemyBase::KnockBack(float knockbackMultiplier) {
    StopMoving();
    _knockbackSequence.Kill();
    Vec3 direction(0.f);
    if (_player) {
        const Vec3 away = Object().Position() - _player->Object().Position();
        // Normalizing a zero vector would give an invalid position, so an enemy standing on the
        // hero gets no direction and stays put.
        if (glm::length(away) >= 0.00001f)
            direction = glm::normalize(away);
    }
    Vec3 target = Object().Position() + direction * KnockbackDistance * knockbackMultiplier;
    // The push may not carry the enemy beyond its spawn point along x: with a spawn at 10, a
    // target of 11 becomes 10.
    target.x = std::min(target.x, SpawnPoint.x);
    // Resumes the walk afterwards, which also rerolls the attack range and clears the attacking
    // flag.
    _knockbackSequence =
        MoveTo(Object(), target, 0.1f).With(Ease::Linear).OnComplete(Call(*this, &VJEnemyBase::StartWalking));
}

void VJEnemyBase::FlashRenderers() {
    VJ::FlashRenderers(_renderers, _flashTweens);
}

void VJEnemyBase::RefreshHealthBar() {
    if (_healthBar)
        _healthBar->RefreshHealthBarWithCurrentHP(CurrentHealth, MaxHealth);
}

void VJEnemyBase::DieNow() {
    if (_healthBar)
        _healthBar->Object().SetActive(false);
    if (_enemySpawner)
        _enemySpawner->Forget(*this);
    // TakeDamage may just have started a knockback, whose end would call StartWalking; both kinds
    // of motion are ended here.
    StopMoving();
    _knockbackSequence.Kill();
    _isWalking = false;
    _isDead = true;
    Object().Translate(Vec3(0.f, 0.f, 1.f));
    if (_visuals)
        _visuals->SetActive(false);
    if (_deadParticle)
        _deadParticle->Play();
    if (_iceCube)
        _iceCube->SetActive(false);
    GiveGold();
    // Raised once the enemy is marked dead, forgotten by the spawner and its gold handed out, so
    // listeners see the finished state.
    OnEnemyDied.Raise();
    // The delay leaves the death particle time to play after the visuals are hidden.
    Destroy(Object(), 3.f);
}

void VJEnemyBase::GiveGold() {
    // The run's total takes the full reward at once, while the balance may grow bit by bit as
    // icons land.
    VJGameManager::GoldCollectedInRun += GoldRewardOnKill;
    const int icons = std::min(GoldRewardOnKill, MaxGoldIcons);
    const Ref<UIParticleController> burst = UIParticleController::Instance();
    Camera* camera = Camera::Main();
    if (burst && camera && icons > 0) {
        burst->PlayUIParticle(UIParticleType::Gold, {.amount = icons,
                                                     .spread = 0.f,
                                                     .spreadDuration = 0.01f,
                                                     .convergeDuration = 0.5f,
                                                     .convergeDurationVariance = 0.2f,
                                                     .rotation = 0.f,
                                                     .scaleOverride = 0.5f,
                                                     .screenPoint = Vec2(camera->WorldToScreen(Object().Position())),
                                                     .particleHit = [] { AddGold(1); }});
    } else {
        // Without a counter to fly to, the gold is paid at once.
        AddGold(icons);
    }
    // Negative for small rewards, in which case nothing more is paid.
    PayRemainingGold(GoldRewardOnKill - MaxGoldIcons);
}

void VJEnemyBase::PayRemainingGold(int extra) {
    if (extra <= 0)
        return;
    // Rounded up so that 50 steps always suffice. A reward of 130 leaves 110 after the icons, so
    // the step is 159 / 50 = 3: 36 steps pay 3, the next pays 2 and the other 13 pay 0.
    const int step = (extra + GoldSteps - 1) / GoldSteps;
    // Shared by the callbacks, which hold no pointer to the enemy and so do not depend on it still
    // existing.
    auto left = std::make_shared<int>(extra);
    Sequence steps(nullptr);
    for (int i = 0; i < GoldSteps; ++i)
        steps.Wait(0.02f).Call([left, step] {
            const int paid = std::min(step, *left);
            *left -= paid;
            AddGold(paid);
        });
    steps.OnComplete([left] {
        AddGold(*left);
        *left = 0;
    });
}

void VJEnemyBase::GetFrozen() {
    // A second freeze must not take the stopped animator's speed for the regular one.
    if (_animator) {
        if (!_isFrozen)
            _regularAnimatorSpeed = _animator->Speed;
        _animator->Speed = 0.f;
    }
    _isFrozen = true;
    if (_iceCube)
        _iceCube->SetActive(true);
    if (_frostParticle)
        _frostParticle->Play();
    StopMoving();
    _knockbackSequence.Kill();
    // Drops an earlier freeze's timer, so a second freeze starts the full duration again and is
    // not cut short by the first.
    _freezeSequence.Kill();
    const float duration = VJSkillConstants::FreezeBaseDuration + VJSkillConstants::FreezeBonusDuration;
    _freezeSequence = After(*this, duration, Call(*this, &VJEnemyBase::Thaw));
}

void VJEnemyBase::Thaw() {
    // DieNow leaves the freeze timer running, so a thaw can still arrive after death.
    if (_isDead)
        return;
    if (_iceCube)
        _iceCube->SetActive(false);
    if (_animator)
        _animator->Speed = _regularAnimatorSpeed;
    // Cleared before StartWalking, which refuses to move a frozen enemy.
    _isFrozen = false;
    StartWalking();
}

// Can run twice, first on the hero's death and then on destruction, so each step has to bear being
// repeated.
void VJEnemyBase::Dispose() {
    StopMoving();
    _knockbackSequence.Kill();
    _freezeSequence.Kill();
    if (_animator && _animator->Object().IsActive())
        _animator->CrossFade("Idle", 0.1f);
    VJPlayer::OnPlayerDied.Unsubscribe(this);
}

} // namespace VJ
