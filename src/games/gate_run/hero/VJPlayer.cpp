/*
 * Runs the hero's fight, from throwing axes to taking damage, dying and walking through a gate. A
 * repeating sequence calls PlayThrow, which starts an animation; the animation's attack moment
 * then calls OnAttackMoment, which launches the axes. Each launch books its damage on the target's
 * ExpectedHealth, and the choice of targets relies on that. Health and combat stats live in the
 * static VJSkillConstants rather than in this object, so they outlast it. Incoming damage goes
 * through TakeDamage to DieNow, which announces the death.
 */
#include "games/gate_run/hero/VJPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/HitFlash.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/AttackMomentEmitter.h"
#include "framework/utils/SimpleRotate.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/enemies/VJEnemyBase.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/run/RendererFlash.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {
namespace {

using C = VJSkillConstants;

constexpr const char* DeathCountKey = "DeathCount";
// Replaces the normal pause between throws while Bloodlust is active.
constexpr float BloodlustPause = 0.2f;

// Judges by ExpectedHealth, so an enemy that the axes in flight will already kill does not count:
// at 10 health with a 12-damage axe on its way it stands at -2.
bool HasLivingTarget(const VJEnemySpawner& spawner) {
    return std::ranges::any_of(spawner.AliveEnemies,
                               [](const Ref<VJEnemyBase>& enemy) { return enemy && enemy->ExpectedHealth > 0.f; });
}

} // namespace

float VJPlayer::CurrentHealth() {
    return C::PlayerCurrentHealth;
}

// Stores the value unclamped and updates both bars. A blow of 10 at 4 health leaves -6, so test
// for death with <= 0.
void VJPlayer::SetCurrentHealth(float health) {
    C::PlayerCurrentHealth = health;
    RefreshHealthBar();
}

float VJPlayer::MaxHealth() {
    return C::PlayerMaxHealth();
}

float VJPlayer::Armor() {
    return C::PlayerArmor();
}

float VJPlayer::AttackDamage() {
    return C::PlayerAttack();
}

float VJPlayer::PauseBetweenAttacks() {
    return C::PlayerPauseBetweenAttacks;
}

int VJPlayer::DodgeCount() {
    return C::PlayerDodgeCount;
}

void VJPlayer::SetDodgeCount(int count) {
    C::PlayerDodgeCount = count;
}

int VJPlayer::DeathCount() {
    return Store::GetInt(DeathCountKey);
}

void VJPlayer::SetDeathCount(int count) {
    Store::SetInt(DeathCountKey, count);
}

Color VJPlayer::WorldColor() {
    return VJGameManager::LevelConfigIndex() == 0 ? Colors::White : Colors::Black;
}

// Each subscription made here is undone in OnDestroy; the events can outlive the hero and would
// otherwise call a destroyed object.
void VJPlayer::OnWake() {
    if (_attackMomentEmitter)
        _attackMomentEmitter->AttackMomentInt.Subscribe(this, &VJPlayer::OnAttackMoment);
    C::OnPlayerHealthLevelChanged.Subscribe(this, &VJPlayer::RefreshHealthBar);
    VJInGameUpgradeCard::InGameUpgradeClaimed.Subscribe(this, &VJPlayer::PlayLevelUpParticle);
}

void VJPlayer::OnDestroy() {
    _attackSequence.Kill();
    if (_attackMomentEmitter)
        _attackMomentEmitter->AttackMomentInt.Unsubscribe(this);
    C::OnPlayerHealthLevelChanged.Unsubscribe(this);
    VJInGameUpgradeCard::InGameUpgradeClaimed.Unsubscribe(this);
}

void VJPlayer::OnStart() {
    // Fills health only while it still holds the unset marker; any other value is carried over as
    // it is. The tolerance avoids an exact float comparison.
    if (std::abs(C::PlayerCurrentHealth - C::UnsetHealth) < 0.001f)
        C::PlayerCurrentHealth = MaxHealth();
    if (_healthText)
        _healthText->SetColor(WorldColor());
    RefreshHealthBar();
    for (SpriteRenderer* renderer : Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
        if (renderer->Object().Get<SpriteEffects>())
            _renderers.emplace_back(renderer);
    // One tween slot per renderer, so this has to follow the loop that collects them.
    _flashTweens.resize(_renderers.size());
    if (const Ref<VJGameManager> manager = VJGameManager::Instance(); manager && manager->SkillManager)
        manager->SkillManager->InitPlayerSkills();
    StartAttackSequence();
}

void VJPlayer::StartAttackSequence() {
    // Ends the previous loop first, otherwise two would run side by side and double the throws.
    _attackSequence.Kill();
    if (_isDead)
        return;
    // Read once, when the sequence is built. A change to the pause or to Bloodlust takes effect
    // when this method is called again.
    const float pause = C::BloodlustActive ? BloodlustPause : C::PlayerPauseBetweenAttacks;
    _attackSequence = Sequence(this).Wait(pause).Call(Call(*this, &VJPlayer::PlayThrow)).Forever();
}

void VJPlayer::StopAttacking() {
    _attackSequence.Kill();
}

void VJPlayer::PlayThrow() {
    // Without a target this beat is skipped and the hand does not change; the sequence keeps
    // running and tries again after the next pause.
    if (!_enemySpawner || !HasLivingTarget(*_enemySpawner))
        return;
    // Read before the flag flips, so successive throws alternate between the two animations.
    const bool throwRight = _willThrowLeftAxe;
    _willThrowLeftAxe = !_willThrowLeftAxe;
    _animator->CrossFade(throwRight ? "ThrowRight" : "ThrowLeft", 0.1f);
}

// A side of -1 throws from the left axe, any other value from the right. The second axe of a
// multi-shot looks for its target anew, after the first has booked its damage, so it may fly at
// another enemy or not at all.
void VJPlayer::OnAttackMoment(int side) {
    const float roll = Random::Value();
    Transform& origin = side == -1 ? *LeftAxe : *RightAxe;
    Throw(origin);
    if (roll < C::MultiShotChance)
        Throw(origin);
}

// Picks the enemy furthest left that is still expected to live; on equal positions the earlier one
// in the list wins. Returns null when none qualifies.
Ref<VJEnemyBase> VJPlayer::FindTarget() const {
    Ref<VJEnemyBase> target;
    for (const Ref<VJEnemyBase>& enemy : _enemySpawner->AliveEnemies)
        if (enemy && enemy->ExpectedHealth > 0.f &&
            (!target || enemy->Object().Position().x < target->Object().Position().x))
            target = enemy;
    return target;
}

void VJPlayer::Throw(Transform& origin) {
    const Ref<VJEnemyBase> target = FindTarget();
    if (!target)
        return;
    SceneObject& axe = Projectile.InstantiateAt(origin.Position(), origin.Rotation());
    if (auto* spin = axe.GetInChildren<SimpleRotate>(Search::IncludeInactive))
        spin->SetEnabled(true);
    float damage = C::PlayerAttack();
    const bool isCritical = Random::Value() < C::PlayerCritChance;
    if (isCritical)
        damage *= C::CritMultiplier;
    // Booked at launch, which is why TakeDamage gets false on arrival: the damage would count
    // twice otherwise. For an enemy at 30, a 20-damage axe leaves 10 and it can be targeted again;
    // a second leaves -10 and the next axe goes elsewhere.
    target->ExpectedHealth -= damage;
    // As a child of the torso moving to local zero, the axe follows the enemy while it walks or is
    // pushed back.
    axe.SetParent(target->Torso);
    const Ref<Transform> flying = axe;
    LocalMoveTo(axe, Vec3(0.f), AxeSpeed).BySpeed().With(Ease::Linear).OnComplete([target, flying, damage, isCritical] {
        if (target)
            target->TakeDamage(damage, false, 1.f, isCritical);
        Destroy(flying);
    });
    SoundManager::PlayClip("AxeFly", {.volume = 0.1f, .pitchVariance = 0.1f});
}

void VJPlayer::ShowNumber(std::string_view text) {
    FloatingBase::Show(Head->Position(), text,
                       {.yOffset = Random::Range(0.8f, 1.2f),
                        .xOffset = Random::Range(-0.6f, -0.4f),
                        .zOffset = -0.5f,
                        .overrideColor = WorldColor(),
                        .overrideFontSize = 0.75f,
                        .durationOverride = 0.2f});
}

void VJPlayer::TakeDamage(float damage) {
    // Once the stage is decided, by victory or defeat, an arrow still in the air changes nothing.
    const Ref<VJGameManager> manager = VJGameManager::Instance();
    if (_isDead || (manager && manager->HasStageEnded()))
        return;
    // A dodge absorbs one whole hit whatever its size, before armor is considered.
    if (C::PlayerDodgeCount > 0) {
        --C::PlayerDodgeCount;
        ShowNumber("DODGED");
        if (_dodgeParticle)
            _dodgeParticle->Play();
        return;
    }
    // Armor is a share of the damage: 20 at armor 0.25 takes 15, and at armor 1 or more the hit
    // does nothing.
    float taken = damage - C::PlayerArmor() * damage;
    if (taken <= 0.f)
        return;
    // A hit that gets through costs at least 1: damage 2 at armor 0.75 would take 0.5 and takes 1
    // instead. The number shown therefore never reads 0.
    taken = std::max(taken, 1.f);
    SetCurrentHealth(CurrentHealth() - taken);
    ShowNumber(std::to_string(FloorToInt(taken)));
    FlashRenderers();
    SoundManager::PlayClip("PlayerHit", {.volume = 0.25f, .pitchVariance = 0.2f});
    if (CurrentHealth() <= 0.f)
        DieNow();
}

void VJPlayer::FlashRenderers() {
    VJ::FlashRenderers(_renderers, _flashTweens);
}

// Kills outright, past dodges and armor, but like TakeDamage does nothing once the hero is dead or
// the stage has ended.
void VJPlayer::Die() {
    const Ref<VJGameManager> manager = VJGameManager::Instance();
    if (_isDead || (manager && manager->HasStageEnded()))
        return;
    SetCurrentHealth(0.f);
    DieNow();
}

void VJPlayer::DieNow() {
    // Set before the event and the end screen, so code they trigger already finds the hero dead
    // and cannot heal it or restart its attacks.
    _isDead = true;
    _attackSequence.Kill();
    _animator->CrossFade("Die", 0.1f);
    if (_healthBar)
        _healthBar->Object().SetActive(false);
    // Passes 0 because the stored health may be below it after the last blow.
    if (_healthBar2)
        _healthBar2->RefreshHealthBarWithCurrentHP(0.f, MaxHealth());
    // An initialized spawner listens to this and stops its routines, so spawning ends before the
    // end screen opens.
    OnPlayerDied.Raise();
    SetDeathCount(DeathCount() + 1);
    if (const Ref<VJGameManager> manager = VJGameManager::Instance())
        manager->ShowEndUI(false);
}

void VJPlayer::GetHealed(float heal, bool show) {
    if (heal <= 0.f || _isDead || CurrentHealth() >= MaxHealth())
        return;
    // At 95 of 100, a heal of 20 ends at 100, while the number shown is the full 20.
    SetCurrentHealth(std::min(CurrentHealth() + heal, MaxHealth()));
    if (!show)
        return;
    FloatingBase::Show(Head->Position(), std::to_string(int(heal)),
                       {.yOffset = 1.f,
                        .xOffset = -0.5f,
                        .zOffset = -0.5f,
                        .overrideColor = Colors::Green,
                        .overrideFontSize = 0.75f,
                        .durationOverride = 0.2f});
}

void VJPlayer::EnterGate(const VJGate& gate, Action onComplete) {
    _animator->CrossFade("Walk", 0.1f);
    const Ref<VJPlayer> self = *this;
    // There is no BySpeed here, unlike the axe's flight, so the 2 is a duration and the walk takes
    // equally long from any distance.
    MoveTo(Object(), gate.WalkPoint->Position(), 2.f).With(Ease::Linear).OnComplete([self, onComplete] {
        // The hero may be destroyed during the walk; onComplete is then not called.
        if (!self)
            return;
        self->_animator->CrossFade("Idle", 0.1f);
        if (onComplete)
            onComplete();
    });
}

// Reads the maximum afresh, so it also serves as the handler for a changed health level.
void VJPlayer::RefreshHealthBar() {
    for (const Ref<HealthBar>& bar : {_healthBar, _healthBar2})
        if (bar)
            bar->RefreshHealthBarWithCurrentHP(CurrentHealth(), MaxHealth());
}

void VJPlayer::PlayLevelUpParticle() {
    if (_levelUpParticle)
        _levelUpParticle->Play();
}

// Switches the effect only; the faster pace comes from StartAttackSequence, which reads
// BloodlustActive.
void VJPlayer::SetBloodlustVisualsActive(bool active) {
    if (_bloodlustParticle)
        _bloodlustParticle->SetActive(active);
}

} // namespace VJ
