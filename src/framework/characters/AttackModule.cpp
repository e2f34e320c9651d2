/*
 * Runs a character's attacks on one target at a time with the weapon it has equipped. `TryAttack`
 * starts the reload, stores the target and plays the animations, but deals no damage. That happens
 * when an animation event arrives, which leads to a melee blow or a projectile. `WeaponSetup`
 * supplies the bullet and the hand that a shot needs, and runs again whenever the equipment
 * changes. The module listens for the death of its current target, so a change of target has to go
 * through `SetTarget` to keep that subscription in step.
 */
#include "framework/characters/AttackModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/characters/Bullet.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/characters/HealthModule.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {

void AttackModule::Init() {
    _characterMain = Object().Get<CharacterMain>();
    _equipmentModule = Object().Get<EquipmentModule>();
    _allegianceModule = Object().Get<AllegianceModule>();
    _healthModule = Object().Get<HealthModule>();
    _animator = Object().Get<Animator>();
    if (_equipmentModule && !_equipmentModule->GetSlotByCategory(EquipmentModule::WeaponCategory))
        Log::Error("[Attack] {} attacks but has no \"{}\" slot to hold its weapon.", Object().Path(),
                   EquipmentModule::WeaponCategory);
    CheckStats();
    Setup();
    if (_healthModule)
        _healthModule->OnHealthDepleted.Subscribe(this, &AttackModule::DisableModule);
}

// A stat without a row for level 0 or a formula is 0 at level 0, which makes a harmless, reachless, ever-loading
// attacker that no one would notice until it fights.
void AttackModule::CheckStats() {
    StatList stats;
    data.ListStats(stats);
    for (const char* id : {"Damage", "Range", "Reload", "CritChance"}) {
        const auto* stat = dynamic_cast<const LevelStat*>(stats.Find(id));
        // Only the first row is looked at: a table that begins 0, 5 passes, while one that begins
        // 1, 5 needs a formula.
        const bool levelZero = stat && !stat->_levels.empty() && stat->_levels.front().level == 0;
        if (stat && !levelZero && stat->_formula.empty())
            Log::Error("[Attack] {}: {} has neither a value for level 0 nor a formula.", Object().Path(), id);
    }
}

void AttackModule::RegisterToEffectsContext(IStatsHolder* parent) {
    EffectsSystem::RegisterContext(data, parent, true);
}

void AttackModule::OnDestroy() {
    if (_healthModule)
        _healthModule->OnHealthDepleted.Unsubscribe(this, &AttackModule::DisableModule);
    EndTargetSubscription();
}

void AttackModule::Setup() {
    if (_equipmentModule)
        _equipmentModule->EquipmentChanged.Subscribe(this, &AttackModule::OnEquipmentChanged);
    // Run once by hand, because a weapon equipped before the subscription raises no event here.
    OnEquipmentChanged();
}

void AttackModule::OnEquipmentChanged() {
    if (_equipmentModule)
        WeaponSetup();
}

void AttackModule::WeaponSetup() {
    // Cleared before anything is looked up, so that an early return leaves no bullet or hand of
    // the previous weapon behind.
    data.BulletTemplate = {};
    data.WeaponHasBullet = false;
    data.WeaponHand = nullptr;
    const EquipableItemBehaviour* shown =
        _equipmentModule->GetSlotItemBehaviourByCategory(EquipmentModule::WeaponCategory);
    // Shares ownership, so the item and its config stay valid to the end of this method.
    const std::shared_ptr<EquipableItem> item = shown ? shown->Item : nullptr;
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config)
        return;
    data.WeaponHasBullet = config->HasFeature("Bullet");
    if (data.WeaponHasBullet) {
        // The path is looked up by the item's level, so one weapon can name different bullets as
        // it is upgraded.
        const std::string path = config->GetFeatureValue("Bullet", item->State.Level);
        if (const Template<>* bullet = Assets::Find<Template<>>(path))
            data.BulletTemplate = *bullet;
        else
            Log::Warning("[Attack] {}: there is no bullet template \"{}\".", config->Name, path);
    }
    data.WeaponHand =
        _equipmentModule->GetAttachmentTransform(config->GetFeatureDefaultValue("Attachment").value_or(""));
}

bool AttackModule::IsEnemyInAttackRange(const HealthModule* target) const {
    // Measured between the two objects' positions, not their outlines. The limit is included, so a
    // range of 3 reaches a target exactly 3 away.
    return target && glm::distance(target->Object().Position(), Object().Position()) <= GetRange();
}

bool AttackModule::TryAttack(HealthModule* target) {
    // All refusals come before any change, so a failed attempt leaves the reload, the target and
    // the animations alone. The null test has to precede the call on `target`.
    if (data.IsReloading || !target || !IsEnemyInAttackRange(target) || target->GetCurrentHP() <= 0.f)
        return false;
    _reloadRoutine.Stop();
    // The reload counts from the start of the swing, not from the moment of the hit.
    _reloadRoutine = StartRoutine(ReloadRoutine());
    SetTarget(target);
    PlayItemAttackAnimations();
    if (_animator)
        _animator->CrossFade("Attack", 0.1f);
    return true;
}

Routine AttackModule::ReloadRoutine() {
    data.IsReloading = true;
    // The reload time is read once, here, so a change to the stat during the wait counts from the
    // next attack.
    co_await Seconds(GetReload());
    data.IsReloading = false;
}

void AttackModule::ResetReload() {
    // Reset by hand, because a routine stopped during its wait does not reach the line that clears
    // the flag.
    data.IsReloading = false;
    _reloadRoutine.Stop();
}

void AttackModule::SetTarget(HealthModule* target) {
    // Must come before the assignment, while `CurrentTarget` still names the old target. It also
    // keeps a repeated attack on the same target from subscribing twice.
    EndTargetSubscription();
    data.CurrentTarget = target;
    if (target)
        target->OnHealthDepleted.Subscribe(this, &AttackModule::OnTargetDied);
}

void AttackModule::EndTargetSubscription() {
    // `CurrentTarget` itself is left set. A target that has been destroyed tests false and is
    // skipped.
    if (data.CurrentTarget)
        data.CurrentTarget->OnHealthDepleted.Unsubscribe(this, &AttackModule::OnTargetDied);
}

void AttackModule::OnTargetDied(HealthModule& target) {
    // Taken now, while the target can still be asked for its position.
    data.CurrentAttackPosition = target.Object().Position();
    EndTargetSubscription();
    // Raised before the target is cleared, so listeners can still read which one died.
    OnCurrentTargetDied.Raise();
    data.CurrentTarget = nullptr;
}

void AttackModule::DisableModule(HealthModule& /*own*/) {
    EndTargetSubscription();
}

std::pair<float, bool> AttackModule::RollDamage() const {
    // A roll below the crit chance doubles the damage: with a damage of 10 the result is 20 and
    // true, otherwise 10 and false.
    const bool crit = Random::Value() < GetCritChance();
    return {crit ? 2.f * GetDamage() : GetDamage(), crit};
}

void AttackModule::InflictMeleeDamage() {
    HealthModule* target = data.CurrentTarget.Get();
    // Range is tested again because the target may have moved away since `TryAttack` accepted it.
    if (!target || !IsEnemyInAttackRange(target))
        return;
    const auto [damage, crit] = RollDamage();
    target->ApplyDamage(damage, crit);
}

void AttackModule::OnMeleeWeaponDamageMoment() {
    // Held apart: a blow that kills clears the current target.
    const Ref<HealthModule> target = data.CurrentTarget;
    InflictMeleeDamage();
    if (target)
        OnAttackMoment.Raise(*target, AttackType::Melee);
}

void AttackModule::OnShootProjectileMoment() {
    if (!data.BulletTemplate || !data.WeaponHand)
        return;
    OnProjectileCreated.Raise();
    const Ref<HealthModule> target = data.CurrentTarget;
    const Ref<AttackModule> self(this);
    // Runs when the bullet calls it, by which time the shooter or the target may be gone. Both are
    // therefore captured as `Ref` and tested, not held as plain pointers.
    const auto onHit = [self, target] {
        if (self && target)
            self->OnAttackMoment.Raise(*target, AttackType::Ranged);
    };
    ShootProjectile(onHit, _allowTargetOverride, target.Get());
}

void AttackModule::ShootProjectile(std::function<void()> onHit, bool allowTargetOverride,
                                   BaseCharacterModule* overriddenTarget) {
    // The weapon may have changed between the swing and its moment.
    if (!data.BulletTemplate || !data.WeaponHand)
        return;
    // A target is required only with the override. Without it the shot follows the character's
    // facing, and null is fine.
    if (allowTargetOverride && !overriddenTarget)
        return;
    // The aim is a point fixed at this moment: the target's current position, or a point ahead of
    // the character.
    const Vec3 aim = allowTargetOverride ? overriddenTarget->Object().Position()
                                         : Object().Position() + Object().Rotation() * Forward;
    data.CurrentAttackPosition = aim;
    // Rolled at launch, so the bullet carries its damage and crit with it, and later changes to
    // the shooter's stats do not alter the shot.
    const auto [damage, crit] = RollDamage();
    SceneObject& shot = Template<>(data.BulletTemplate).InstantiateAt(data.WeaponHand->Position(), NoRotation);
    Bullet* bullet = shot.Get<Bullet>();
    if (!bullet) {
        Log::Warning("[Attack] {} shot a projectile without a Bullet.", Object().Path());
        return;
    }
    // A shooter without an allegiance module passes -1 as its team.
    const int team = _allegianceModule ? _allegianceModule->GetTeamID() : -1;
    bullet->Setup(team, aim, damage, crit, std::move(onHit), allowTargetOverride);
}

void AttackModule::OnAnimationEvent(const AnimationEvent& event) {
    if (event.Name == ShootProjectileMomentEvent)
        OnShootProjectileMoment();
    else if (event.Name == MeleeWeaponDamageMomentEvent)
        OnMeleeWeaponDamageMoment();
}

void AttackModule::PlayItemAttackAnimations() {
    TriggerItemAnimators("Attack");
}

void AttackModule::InterruptItemAttackAnimationsToIdleState() {
    TriggerItemAnimators("Interrupt");
}

void AttackModule::TriggerItemAnimators(const std::string& trigger) {
    if (!_equipmentModule)
        return;
    // Items that are not shown, or have no animator at or below their object, are passed over.
    for (const std::shared_ptr<EquipableItem>& item : _equipmentModule->GetAllEquippedItems("HasAttackAnimation"))
        if (item->ItemBehaviour)
            if (Animator* animator = item->ItemBehaviour->Object().GetInChildren<Animator>())
                animator->SetTrigger(trigger);
}

} // namespace Drune
