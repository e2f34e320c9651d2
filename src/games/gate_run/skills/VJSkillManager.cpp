/*
 * Owns the skill cards of a run and carries out each skill. A tapped card calls CastSkill, which
 * takes the energy, starts the effect for that skill's name and refreshes the cards, since they
 * all draw on the same energy. Skills with a flight deal their damage on landing or on contact,
 * the others at once. Base levels are kept in the store, and RecalculateSkillValues turns the
 * effective levels into the bonuses that the casts read. The game manager, its player and its
 * enemy spawner must exist before a cast.
 */
#include "games/gate_run/skills/VJSkillManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/enemies/VJEnemyBase.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJBoomerang.h"
#include "games/gate_run/skills/VJSkillCard.h"

namespace VJ {
namespace {

using C = VJSkillConstants;

std::string BaseLevelKey(VJChestReward skill) {
    return NameOf(skill) + "BaseLevel";
}

// Dereferenced without a check, so the helpers below may be used only while a game manager exists.
VJGameManager& Manager() {
    return *VJGameManager::Instance();
}

VJPlayer& Hero() {
    return *Manager().Player;
}

/// Taken before any damage, since a death takes the enemy off the spawner's list.
std::vector<Ref<VJEnemyBase>> AliveEnemies() {
    std::vector<Ref<VJEnemyBase>> enemies = Manager().EnemySpawner->AliveEnemies;
    std::erase_if(enemies, [](const Ref<VJEnemyBase>& enemy) { return !enemy; });
    return enemies;
}

// Works on a copy of the enemy list, since a death changes the spawner's own. Each entry is tested
// again just before its hit, because an earlier hit in the same loop may have removed it.
void DamageAll(float damage, float knockbackMultiplier, bool showAsCritical = false) {
    for (const Ref<VJEnemyBase>& enemy : AliveEnemies())
        if (enemy)
            enemy->TakeDamage(damage, true, knockbackMultiplier, showAsCritical);
}

/// A skill's visual, set in the scrolling world unless it is told otherwise.
SceneObject& Place(const Template<>& effect, Vec3 position, bool inWorld = true) {
    SceneObject& object = effect.InstantiateAt(position);
    if (inWorld && Manager().BackgroundObjects)
        object.SetParent(Manager().BackgroundObjects);
    return object;
}

/// In front of the hero and the enemies.
Vec3 LaunchPoint() {
    return Hero().Torso->Position() + Vec3(0.f, 0.f, -3.f);
}

} // namespace

int VJSkillManager::GetSkillBaseLevel(VJChestReward skill) {
    return Store::GetInt(BaseLevelKey(skill));
}

// Writes the store only. The bonuses in use do not change until RecalculateSkillValues runs, which
// IncreaseSkillBaseLevel does by itself.
void VJSkillManager::SetSkillBaseLevel(VJChestReward skill, int level) {
    Store::SetInt(BaseLevelKey(skill), level);
}

void VJSkillManager::IncreaseSkillBaseLevel(VJChestReward skill, int increment) {
    SetSkillBaseLevel(skill, GetSkillBaseLevel(skill) + increment);
    RecalculateSkillValues();
}

// Each bonus is an increment times the skill's effective level, set outright and not added to, so
// calling this repeatedly is harmless. An increment of 5 at level 3 gives 15. The bonuses are
// shared static values, which VJBoomerang reads too.
void VJSkillManager::RecalculateSkillValues() {
    C::CloseBombBonusDamage = C::CloseBombDamageIncrement * float(C::CloseBombEffectiveLevel());
    C::LightningBoltBonusCount = C::LightningBoltEffectiveLevel() * C::LightningBoltCountIncrement;
    C::PushHammerBonusKnockback = C::PushHammerKnockbackIncrement * float(C::PushHammerEffectiveLevel());
    C::ShockwaveBonusDamage = C::ShockwaveDamageIncrement * float(C::ShockwaveEffectiveLevel());
    C::BloodlustBonusDuration = C::BloodlustDurationIncrement * float(C::BloodlustEffectiveLevel());
    C::BoomerangBonusDamage = C::BoomerangDamageIncrement * float(C::BoomerangEffectiveLevel());
    C::FirestormBonusDamage = C::FirestormDamageIncrement * float(C::FirestormEffectiveLevel());
    C::FreezeBonusDuration = C::FreezeDurationIncrement * float(C::FreezeEffectiveLevel());
}

void VJSkillManager::OnWake() {
    _mainCamera = Camera::Main();
}

void VJSkillManager::OnDestroy() {
    // Its timer ends with this scene, so a bloodlust that outlives its stage would otherwise never end.
    C::BloodlustActive = false;
}

// Fills the cards at the start. If a set of won skills is already there, skill i goes back into
// slot i; otherwise an empty set is made. AcquireSkill depends on that match, as it takes the
// count of skills for the next free slot.
void VJSkillManager::InitPlayerSkills() {
    _defaultSkillCard->Init(*_defaultSkillConfig);
    RecalculateSkillValues();
    if (PlayerSkills) {
        // Stops at whichever runs out first, the skills or the slots.
        for (int i = 0; i < PlayerSkills->Count() && i < int(_skillCards.size()); ++i)
            _skillCards[std::size_t(i)]->Init(*(*PlayerSkills)[i]);
        ReorderSkillCards();
    } else {
        PlayerSkills = std::make_unique<OrderedHashSet<const VJSkillConfig*>>();
    }
}

void VJSkillManager::SetCardsEnabled(bool on) {
    _defaultSkillCard->SetEnabled(on);
    for (const Ref<VJSkillCard>& card : _skillCards)
        if (card)
            card->SetEnabled(on);
}

// Puts a newly won skill in the first free slot. When every slot is taken, it returns without
// adding the skill.
void VJSkillManager::AcquireSkill(const VJSkillConfig& config) {
    if (!PlayerSkills)
        PlayerSkills = std::make_unique<OrderedHashSet<const VJSkillConfig*>>();
    if (PlayerSkills->Count() >= int(_skillCards.size()))
        return;
    // The slot is picked before the skill is added, while the count is still the index of the
    // first free one: with two skills held, it is slot 2, the third card.
    VJSkillCard& card = *_skillCards[std::size_t(PlayerSkills->Count())];
    card.Init(config);
    PlayerSkills->Add(&config);
    // Init turns the card on, so it is switched off again here and waits for the next
    // SetCardsEnabled(true).
    card.SetEnabled(false);
    ReorderSkillCards();
}

// Orders the cards on screen from cheapest to dearest. Only the sibling order changes;
// `_skillCards` keeps the order of winning, so slot indexes stay valid.
void VJSkillManager::ReorderSkillCards() {
    std::vector<Ref<VJSkillCard>> cards;
    for (const Ref<VJSkillCard>& card : _skillCards)
        if (card && card->Object().IsActive())
            cards.push_back(card);
    // Costs of 5, 3 and an empty slot are shown as 3, 5, empty. The sort is stable, so equal costs
    // keep their slot order.
    std::ranges::stable_sort(cards, {}, [](const Ref<VJSkillCard>& card) { return card->EnergyCost(); });
    // Moving each card to the end in turn leaves the whole group in sorted order.
    for (const Ref<VJSkillCard>& card : cards)
        card->Object().SetAsLastSibling();
}

// A step of zero seconds leaves the cooldowns alone but measures the energy again and updates each
// button.
void VJSkillManager::RefreshCards() {
    _defaultSkillCard->UpdateCooldown(0.f);
    for (const Ref<VJSkillCard>& card : _skillCards)
        if (card)
            card->UpdateCooldown(0.f);
}

// Does not check the energy itself: it relies on the card's button being live only when the cost
// is covered. The cost is taken before the effect starts, so a skill that finds no target is still
// paid for.
void VJSkillManager::CastSkill(const VJSkillConfig& config) {
    VJEnergyManager::Energy -= float(config.EnergyCost);
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    switch (config.SkillName) {
    case VJChestReward::Shockwave: StartRoutine(Shockwave(config.Damage + C::ShockwaveBonusDamage)); break;
    case VJChestReward::PushHammer: CastPushHammer(config); break;
    case VJChestReward::CloseBomb: CastBomb(config); break;
    case VJChestReward::LightningBolt: CastLightningBolt(config); break;
    case VJChestReward::Bloodlust: CastBloodlust(); break;
    case VJChestReward::Boomerang: CastBoomerang(config); break;
    case VJChestReward::Firestorm: CastFirestorm(config); break;
    case VJChestReward::Freeze: CastFreeze(); break;
    default: throw std::logic_error("No skill is called " + NameOf(config.SkillName) + ".");
    }
    // Comes after the energy is taken, so cards that can no longer be paid for go grey at once.
    RefreshCards();
}

// Lifts the hero for 0.5 seconds, drops him in 0.25 and strikes on landing. The damage is fixed at
// the cast, but the enemies hit are those alive at the landing, about 0.75 seconds later.
Routine VJSkillManager::Shockwave(float damage) {
    VJPlayer& hero = Hero();
    // Keeps other skills from being cast during the jump, and also halts the cooldowns, which run
    // only on enabled cards. The refresh at the end of CastSkill does not undo this, as a card
    // must be enabled to be live.
    SetCardsEnabled(false);
    hero.StopAttacking();
    hero._animator->CrossFade("ShockwaveUp", 0.1f);
    co_await LocalMoveYTo(hero.Visuals, 2.5f, 0.5f);
    hero._animator->CrossFade("ShockwaveDown", 0.1f);
    co_await LocalMoveYTo(hero.Visuals, 0.f, 0.25f).With(Ease::Linear);
    DamageAll(damage, C::ShockwaveKnockback);
    Place(_shockwaveParticle, hero.Object().Position());
    ShakeCamera(0.5f, 0.5f);
    SoundManager::PlayClip("Shockwave", {.volume = 0.5f});
    HapticsManager::PlayHaptic(HapticPreset::MediumImpact);
    // A hero who died in the air, or a stage decided meanwhile, leaves the cards off.
    if (hero.IsDead() || Manager().HasStageEnded())
        co_return;
    SetCardsEnabled(true);
    hero.StartAttackSequence();
}

void VJSkillManager::CastPushHammer(const VJSkillConfig& config) {
    // The level bonus goes into the knockback; the damage stays as the config gives it.
    DamageAll(config.Damage, C::PushHammerBaseKnockback + C::PushHammerBonusKnockback);
    Place(_pushHammerParticle, Hero().Object().Position());
    SoundManager::PlayClip("Gust", {.volume = 0.5f});
}

// Throws the bomb in an arc for 0.75 seconds, then rolls it 2.5 units onwards for one second with
// a full turn, so it goes off after 1.75 seconds. The damage is worked out at the throw, not at
// the blast.
void VJSkillManager::CastBomb(const VJSkillConfig& config) {
    SceneObject& bomb = Place(_bombTemplate, LaunchPoint());
    const Ref<Transform> flying = bomb;
    const float damage = config.Damage + C::CloseBombBonusDamage;
    Sequence(this)
        .Append(JumpTo(bomb, Hero().BombTarget->Position(), 2.f, 1, 0.75f).With(Ease::Linear))
        .Append(LocalMoveXTo(bomb, 2.5f, 1.f).Relative().With(Ease::Linear))
        .Join(RotateBy(bomb, Vec3(0.f, 0.f, -360.f), 1.f).With(Ease::Linear))
        .OnComplete([this, flying, damage] { Explode(flying, damage); });
}

// Ends the bomb's flight, and does nothing if the bomb has gone in the meantime. An enemy exactly
// at CloseBombRange is spared, as the distance must be smaller.
void VJSkillManager::Explode(Ref<Transform> bomb, float damage) {
    if (!bomb)
        return;
    const Vec3 point = bomb->Position();
    for (const Ref<VJEnemyBase>& enemy : AliveEnemies())
        if (glm::distance(enemy->Object().Position(), point) < C::CloseBombRange)
            enemy->TakeDamage(damage, true, 0.f, false);
    // The blast is left out of the scrolling world, unlike the other effects set by Place.
    Place(_bombParticle, point, false);
    ShakeCamera(0.5f, 0.25f);
    SoundManager::PlayClip("Bomb", {.volume = 0.5f});
    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
    Destroy(bomb);
}

// Strikes a limited number of enemies, ranged ones first and then those with the most expected
// health. Given a melee enemy with 50 and ranged ones with 10 and 30, two bolts go to the ranged
// 30 and the ranged 10.
void VJSkillManager::CastLightningBolt(const VJSkillConfig& config) {
    std::vector<Ref<VJEnemyBase>> targets = AliveEnemies();
    std::ranges::stable_sort(targets, [](const Ref<VJEnemyBase>& a, const Ref<VJEnemyBase>& b) {
        if (a->IsRanged() != b->IsRanged())
            return a->IsRanged();
        return a->ExpectedHealth > b->ExpectedHealth;
    });
    // Held at zero before the cast, because a negative count would turn into a huge unsigned
    // number and let every enemy be hit.
    const std::size_t count = std::size_t(std::max(0, C::LightningBoltBaseCount + C::LightningBoltBonusCount));
    if (targets.size() > count)
        targets.resize(count);
    if (targets.empty())
        return;
    for (const Ref<VJEnemyBase>& target : targets) {
        // The position is read before the damage, which may kill the target; the bolt is then
        // placed 10.3 units above that point.
        const Vec3 above = target->Object().Position() + Vec3(0.f, 10.3f, 0.f);
        target->TakeDamage(config.Damage, true, 0.f, false);
        Place(_lightningBoltParticle, above);
    }
    SoundManager::PlayClip("Lightning", {.volume = 0.5f});
}

// The flag is set before the attack sequence is started again, and EndBloodlust keeps the same
// order when it clears it. The timer is the base duration plus the level bonus.
void VJSkillManager::CastBloodlust() {
    C::BloodlustActive = true;
    Hero().StartAttackSequence();
    Hero().SetBloodlustVisualsActive(true);
    After(*this, C::BloodlustBaseDuration + C::BloodlustBonusDuration, Call(*this, &VJSkillManager::EndBloodlust));
}

void VJSkillManager::EndBloodlust() {
    C::BloodlustActive = false;
    Hero().StartAttackSequence();
    Hero().SetBloodlustVisualsActive(false);
}

// Only flies the boomerang; the damage comes from VJBoomerang when it touches an enemy. It goes
// out by its Range in 0.7 seconds and comes back in 1 second to where the torso was at the throw,
// even if the hero has moved since.
void VJSkillManager::CastBoomerang(const VJSkillConfig& config) {
    const Vec3 home = Hero().Torso->Position();
    VJBoomerang& boomerang = _boomerangTemplate.InstantiateAt(LaunchPoint());
    if (Manager().BackgroundObjects)
        boomerang.Object().SetParent(Manager().BackgroundObjects);
    // Held as a pointer and read at each hit, so the config must last for the whole flight.
    boomerang.BoomerangConfig = &config;
    const Ref<Transform> flying = boomerang.Object();
    Sequence(boomerang)
        .Append(
            MoveXTo(boomerang.Object(), boomerang.Object().Position().x + boomerang.Range, 0.7f).With(Ease::OutSine))
        .Append(MoveTo(boomerang.Object(), home, 1.f).With(Ease::InSine))
        .OnComplete([flying] { Destroy(flying); });
    SoundManager::PlayClip("Boomerang", {.volume = 0.5f});
}

// Drops a fireball from 10 units above the torso to a point 6 units along X at torso height, in
// one second. The damage is fixed at the cast.
void VJSkillManager::CastFirestorm(const VJSkillConfig& config) {
    const Vec3 torso = Hero().Torso->Position();
    SceneObject& fireball = Place(_firestormTemplate, torso + Vec3(0.f, 10.f, -3.f));
    const Ref<Transform> flying = fireball;
    const float damage = config.Damage + C::FirestormBonusDamage;
    MoveTo(fireball, torso + Vec3(6.f, 0.f, 0.f), 1.f).With(Ease::InSine).OnComplete([this, flying, damage] {
        LandFireball(flying, damage);
    });
    SoundManager::PlayClip("Fireball", {.volume = 0.5f});
}

void VJSkillManager::LandFireball(Ref<Transform> fireball, float damage) {
    if (!fireball)
        return;
    // Hits every living enemy wherever the fireball lands, with no knockback and shown as
    // critical.
    DamageAll(damage, 0.f, true);
    Place(_firestormExplosionParticle, fireball->Position());
    ShakeCamera(0.5f, 0.5f);
    HapticsManager::PlayHaptic(HapticPreset::MediumImpact);
    Destroy(fireball);
}

// Deals no damage and reaches only the enemies alive at the cast; those that spawn later are not
// frozen by it.
void VJSkillManager::CastFreeze() {
    for (const Ref<VJEnemyBase>& enemy : AliveEnemies())
        enemy->GetFrozen();
}

// Without a main camera the shake is left out and the skill goes on as usual.
void VJSkillManager::ShakeCamera(float seconds, float strength) {
    if (_mainCamera)
        CameraShake::Start(*_mainCamera, seconds, strength, 10, 90.f);
}

} // namespace VJ
