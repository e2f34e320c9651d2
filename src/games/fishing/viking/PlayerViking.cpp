/*
 * Runs the fighter's attack loop, his health and the game's food and ammunition counters. A
 * repeating sequence calls AttackStep, which spends ammunition and starts a throw; the animation's
 * event, or a direct call when there is no animator, leads to OnAttackMoment, which picks targets
 * and sends copies of the hand axe. The landing callback deals the damage and heals by lifesteal.
 * The counters and their events are static, shared by the whole game, and the labels and the
 * ammunition warning refresh through those events. After his death the attack, damage and healing
 * methods return early.
 */
#include "games/fishing/viking/PlayerViking.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Clone.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/SoundManager.h"
#include "framework/stats/EffectsSystem.h"
#include "games/fishing/enemies/Enemy.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/viking/VikingAxe.h"

#include <stdexcept>

namespace _Fishing {
namespace {

/// Icons of the bonus queue that show; later ones wait as the template left them.
constexpr std::size_t ShownBonusIcons = 3;
constexpr float BlinkSeconds = 1.f;

Tween Blink(Image& image, float alpha) {
    return Sequence(image)
        .Append(FadeTo(image, alpha, BlinkSeconds))
        .Append(FadeTo(image, 0.f, BlinkSeconds))
        .Forever();
}

/// Kills the loop above the threshold; at or below it starts one unless one is playing. Gives whether it started.
bool RefreshWarning(const Ref<Image>& image, Tween& loop, bool isLow, float alpha) {
    if (!image)
        return false;
    if (!isLow) {
        loop.Kill();
        // A killed loop can stop anywhere in its fade, so the image is cleared by hand.
        image->SetAlpha(0.f);
        return false;
    }
    // A running loop is left alone. With a threshold of 5, falling from 6 to 5 starts the warning,
    // while falling from 5 to 4 neither restarts it nor repeats the sound that RefreshAmmoUI plays
    // on a start.
    if (loop.IsAlive())
        return false;
    loop = Blink(*image, alpha);
    return true;
}

} // namespace

// Stores the value without clamping it, and raises the event even when the value is unchanged.
void PlayerViking::SetAmmoCount(float count) {
    _ammoCount = count;
    OnAmmoCountChanged.Raise();
}

void PlayerViking::SetFoodCount(float count) {
    _foodCount = count;
    OnFoodCountChanged.Raise();
}

void PlayerViking::ListStats(StatList& stats) {
    stats(AttackDamageId, AttackDamage)(AttackSpeedId, AttackSpeed)(LifestealId, Lifesteal);
    stats(MultipleShotId, MultipleShot)(FoodMultiplierId, FoodMultiplier);
}

void PlayerViking::OnWake() {
    EffectsSystem::RegisterContext(*this, nullptr, true);
    // Subscribing comes before the counters are set, so that the first values reach the labels.
    // Being static, the counters would otherwise keep what an earlier viking left in them.
    OnFoodCountChanged.Subscribe(this, &PlayerViking::RefreshFoodUI);
    OnAmmoCountChanged.Subscribe(this, &PlayerViking::RefreshAmmoUI);
    SetFoodCount(float(InitialFoodCount));
    SetAmmoCount(float(InitialAmmoCount));
    AttackSpeed.StatChanged.Subscribe(this, &PlayerViking::OnAttackSpeedChanged);
    if (_animator)
        _animator->OnEvent.Subscribe(this, &PlayerViking::OnAnimationEvent);
}

void PlayerViking::OnStart() {
    SetCurrentHealth(MaxHealth);
    _flash.Init(Object());
}

void PlayerViking::OnDestroy() {
    _attackSequence.Kill();
    AmmoWarningSequence.Kill();
    HealthWarningSequence.Kill();
    EffectsSystem::Unregister(*this, false);
    // The counter events are static and outlive this object, so its subscriptions have to be taken
    // back here.
    OnFoodCountChanged.Unsubscribe(this);
    OnAmmoCountChanged.Unsubscribe(this);
    AttackSpeed.StatChanged.Unsubscribe(this);
}

// Does not clamp: a blow of 50 at 20 health hands -30 to the bar. Death is decided in TakeDamage,
// so setting 0 here does not kill him.
void PlayerViking::SetCurrentHealth(float health) {
    _currentHealth = health;
    if (_healthBar)
        _healthBar->RefreshHealthBarWithCurrentHP(health, MaxHealth);
    RefreshWarning(_healthWarning, HealthWarningSequence, health <= _healthWarningAmount, 0.8f);
}

void PlayerViking::RefreshFoodUI() {
    if (_foodCountText)
        _foodCountText->SetText(std::to_string(int(FoodCount())));
}

void PlayerViking::RefreshAmmoUI() {
    if (_ammoCountText)
        _ammoCountText->SetText(std::to_string(int(AmmoCount())));
    if (RefreshWarning(_ammoWarning, AmmoWarningSequence, AmmoCount() <= float(_ammoWarningAmount), 1.f))
        SoundManager::PlayClip("AmmoWarning", {.volume = 0.5f});
}

// A pause of 0.5 at speed 1.25 becomes 0.4; at speed 2 it would be 0.25 and is held at the minimum
// of 0.4. A loop already running keeps its old pause until StartAttackSequence builds a new one.
void PlayerViking::OnAttackSpeedChanged(double, double current) {
    if (_animator)
        _animator->SetFloat("AttackSpeed", float(current));
    // A speed of 0 or less would stop the attacks for good; such an effect is ignored here.
    if (current > 0.0)
        PauseBetweenAttacks = std::max(PauseBetweenAttacks / float(current), MinPauseBetweenAttacks);
}

void PlayerViking::StartAttackSequence() {
    // The old loop has to go first, or two would throw side by side. The new one waits before its
    // first step, so a restart puts off the next throw by a full pause.
    _attackSequence.Kill();
    if (_isDead)
        return;
    _attackSequence = Sequence(this).Wait(PauseBetweenAttacks).Call(Call(*this, &PlayerViking::AttackStep)).Forever();
}

// Picks the smallest x among enemies whose expected health is still above zero, which leaves out
// those that axes in flight should finish. On equal x the earlier one in the list stays. The
// result is empty without a spawner or a fitting enemy.
Ref<Enemy> PlayerViking::FindTarget() const {
    Ref<Enemy> target;
    if (!_enemySpawner)
        return target;
    for (const Ref<Enemy>& enemy : _enemySpawner->AliveEnemies)
        if (enemy && enemy->ExpectedHealth > 0.f &&
            (!target || enemy->Object().Position().x < target->Object().Position().x))
            target = enemy;
    return target;
}

bool PlayerViking::HasTarget() const {
    return bool(FindTarget());
}

void PlayerViking::AttackStep() {
    if (_isDead || AmmoCount() <= 0.f || !HasTarget())
        return;
    // Flipped before use, so the first throw comes from the left hand.
    _willThrowLeftAxe = !_willThrowLeftAxe;
    // Paid once when the throw starts, however many axes MultipleShot then releases.
    SetAmmoCount(AmmoCount() - 1.f);
    if (_animator)
        _animator->CrossFade(_willThrowLeftAxe ? "ThrowLeft" : "ThrowRight", 0.1f);
    else
        OnAttackMoment(_willThrowLeftAxe ? -1 : 1);
}

void PlayerViking::OnAnimationEvent(const AnimationEvent& event) {
    if (event.Name == "AttackMoment")
        OnAttackMoment(event.Argument);
}

void PlayerViking::OnAttackMoment(int side) {
    if (_isDead)
        return;
    const Ref<VikingAxe> hand = side == -1 ? LeftAxe : RightAxe;
    if (!hand)
        return;
    // The stat is read again before every axe, so that an upgrade bought mid-throw counts at once.
    for (int i = 0; i < MultipleShot.IntValue(); ++i) {
        // ThrowAxe lowers the expected health, so searching again spreads the axes. With 30 damage
        // and an enemy at 50, two axes take it to 20 and then -10, and the third goes to the next
        // enemy.
        const Ref<Enemy> target = FindTarget();
        if (!target)
            return;
        ThrowAxe(*hand, *target);
    }
}

void PlayerViking::ThrowAxe(VikingAxe& hand, Enemy& target) {
    SceneObject& copy = Clone(hand.Object(), {}, ClonePlace::SameWorld);
    VikingAxe& axe = *copy.Get<VikingAxe>();
    FishBonus bonus = FishBonus::None;
    // Both queues hold one entry for each bonus, so their fronts must be removed together. The
    // oldest bonus goes with this axe.
    if (!_fishBonuses.empty()) {
        bonus = _fishBonuses.front();
        _fishBonuses.pop_front();
        Destroy(_fishBonusImages.front());
        _fishBonusImages.pop_front();
        if (_fishBonuses.empty() && _fishImageParent)
            _fishImageParent->SetActive(false);
    }
    axe.Init(bonus);
    const float damage = float(AttackDamage.Value());
    // Expected health drops at the throw and real health at the landing; FindTarget depends on
    // this gap.
    target.ExpectedHealth -= damage;
    // As a child of the target flying to local zero, the axe follows an enemy that moves during
    // the flight.
    copy.SetParent(target.Torso ? Ref<Transform>(target.Torso) : Ref<Transform>(target.Object()));
    // The callback runs after this method has returned, so it holds references it can test:
    // viking, enemy or axe may be gone by then.
    const Ref<PlayerViking> self = *this;
    const Ref<Enemy> victim = target;
    const Ref<VikingAxe> flying = axe;
    const auto land = [self, victim, flying, damage] {
        // A plain axe of 30 deals 30, one with a bonus 60; at a Lifesteal of 0.1 the latter heals
        // 6.
        const float dealt = flying && flying->Bonus() != FishBonus::None ? damage * 2.f : damage;
        if (victim)
            victim->TakeDamage(dealt);
        // OnHit bursts at the axe's position, so it comes before the copy is destroyed.
        if (flying)
            flying->OnHit();
        // A corpse still feeds the lifesteal.
        if (self)
            self->GetHealed(dealt * float(self->Lifesteal.Value()));
        if (flying)
            Destroy(flying->Object());
    };
    LocalMoveTo(copy, Vec3(0.f), AxeSpeed).BySpeed().With(Ease::Linear).OnComplete(land);
    SoundManager::PlayClip("FishboneThrow", {.volume = 0.1f, .pitchVariance = 0.2f});
}

// The fraction is cut off, so 7.9 appears as 7.
void PlayerViking::ShowNumber(float amount, Color color) {
    if (Head)
        FloatingBase::Show(
            Head->Position(), std::to_string(int(amount)),
            {.yOffset = 1.f, .xOffset = -0.5f, .zOffset = -0.5f, .overrideColor = color, .durationOverride = 0.2f});
}

void PlayerViking::TakeDamage(float damage) {
    if (_isDead)
        return;
    SetCurrentHealth(_currentHealth - damage);
    ShowNumber(damage, Colors::Clear);
    _flash.Flash(Colors::White);
    if (_getHitParticleTemplate) {
        SceneObject& particle = _getHitParticleTemplate.InstantiateUnder(Object());
        if (Torso)
            particle.SetPosition(Torso->Position());
    }
    SoundManager::PlayClip("PlayerHit", {.volume = 0.25f, .pitchVariance = 0.2f});
    if (_currentHealth <= 0.f)
        Die();
}

void PlayerViking::Die() {
    // Set before anything else, so that later blows, heals and throws return early and death is
    // handled once.
    _isDead = true;
    _attackSequence.Kill();
    if (_animator)
        _animator->CrossFade(Random::Range(0, 2) == 0 ? "Die1" : "Die2", 0.1f);
    if (_healthBar)
        _healthBar->Object().SetActive(false);
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager)
        return;
    // The hook is brought to rest before the defeat is shown.
    if (const Ref<_Fishing::Hook> hook = manager->Hook) {
        hook->Dispose();
        hook->IsMoving = false;
        hook->IsAscending = false;
        hook->CurrentDownSpeed = 0.f;
    }
    manager->ShowFinishUI(false);
}

void PlayerViking::GetHealed(float heal) {
    // With the initial Lifesteal of 0, each landing axe ends here, without a number, flash or
    // burst.
    if (heal <= 0.f || _isDead || _currentHealth >= MaxHealth)
        return;
    // At 95 of 100, a heal of 10 stops at 100, while the number shows the 10 that was passed in.
    SetCurrentHealth(std::min(_currentHealth + heal, MaxHealth));
    ShowNumber(heal, Colors::Green);
    _flash.Flash(Colors::Green);
    if (_healthBurstParticleTemplate)
        _healthBurstParticleTemplate.Instantiate().SetActive(true);
}

Sprite PlayerViking::IconOf(FishBonus bonus) const {
    switch (bonus) {
    case FishBonus::Fire: return _fireFishIcon;
    case FishBonus::Snow: return _snowFishIcon;
    case FishBonus::Toxic: return _toxicFishIcon;
    default: throw std::invalid_argument(fmt::format("The fish bonus {} has no icon.", int(bonus)));
    }
}

void PlayerViking::AcquireFishBonus(FishBonus bonus) {
    if (bonus == FishBonus::None)
        return;
    // Looked up before the queues change, so an unknown bonus throws and leaves them as they were.
    const Sprite icon = IconOf(bonus);
    _fishBonuses.push_back(bonus);
    if (_fishImageTemplate) {
        Image& image = _fishImageTemplate.Instantiate();
        image.SetSprite(icon);
        _fishBonusImages.emplace_back(image.Object());
    } else {
        // An empty entry keeps the icons aligned with the bonuses, as ThrowAxe pops both.
        _fishBonusImages.emplace_back();
    }
    for (std::size_t i = 0; i < std::min(ShownBonusIcons, _fishBonusImages.size()); ++i)
        if (_fishBonusImages[i])
            _fishBonusImages[i]->SetActive(true);
    if (_fishImageParent)
        _fishImageParent->SetActive(true);
}

// The food multiplier is listed by ListStats but not matched here, so asking for its id throws.
FixedStat& PlayerViking::GetStat(std::string_view effectName) {
    if (effectName == AttackDamageId)
        return AttackDamage;
    if (effectName == AttackSpeedId)
        return AttackSpeed;
    if (effectName == LifestealId)
        return Lifesteal;
    if (effectName == MultipleShotId)
        return MultipleShot;
    throw std::out_of_range(fmt::format("effectName: no viking stat is called \"{}\"", effectName));
}

} // namespace _Fishing
