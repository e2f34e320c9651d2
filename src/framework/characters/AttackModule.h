#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "framework/characters/BaseCharacterModule.h"
#include "framework/stats/IStatsHolder.h"
#include "framework/stats/LevelStat.h"

#include <functional>

namespace Drune {

class AllegianceModule;
class Bullet;
class CharacterMain;
class EquipmentModule;
class HealthModule;

/// A character's weapon as the attack sees it, and its stats under the effects on the character.
class AttackData : public Tracked, public IStatsHolder {
public:
    Ref<HealthModule> CurrentTarget;
    Template<Bullet> BulletTemplate;
    Ref<Transform> WeaponHand;
    Vec3 CurrentAttackPosition{0.f};
    LevelStat Damage;
    LevelStat Range;
    /// Seconds.
    LevelStat Reload;
    /// 0 .. 1.
    LevelStat CritChance;
    bool IsReloading = false;
    bool WeaponHasBullet = false;

    void ListStats(StatList& stats) override {
        stats("Damage", Damage)("Range", Range)("Reload", Reload)("CritChance", CritChance);
    }
};

enum class AttackType { Ranged = 0, Melee = 1 };
ENUM_NAMES(AttackType, Ranged, Melee)

/// Melee blows and shots with the weapon in the character's "Weapon" slot. Game code calls `TryAttack`; the attack
/// animation calls the moments "OnShootProjectileMoment" and "OnMeleeWeaponDamageMoment" by name.
class AttackModule : public BaseCharacterModule, public AnimationEventReceiver {
public:
    static constexpr std::string_view ShootProjectileMomentEvent = "OnShootProjectileMoment";
    static constexpr std::string_view MeleeWeaponDamageMomentEvent = "OnMeleeWeaponDamageMoment";

    AttackData data;
    bool _allowTargetOverride = false;

    Event<> OnProjectileCreated;
    Event<HealthModule&, AttackType> OnAttackMoment;
    Event<> OnCurrentTargetDied;

    int InitOrder() const override { return 60; }
    void Init() override;
    void RegisterToEffectsContext(IStatsHolder* parent) override;

    void Setup();
    void OnEquipmentChanged();
    void WeaponSetup();

    /// False while reloading, or for a target that is missing, dead or out of range.
    bool TryAttack(HealthModule* target);
    void SetTarget(HealthModule* target);
    bool IsEnemyInAttackRange(const HealthModule* target) const;
    void ResetReload();
    bool IsReloading() const { return data.IsReloading; }

    float GetDamage() const { return float(data.Damage.Value()); }
    float GetRange() const { return float(data.Range.Value()); }
    float GetReload() const { return float(data.Reload.Value()); }
    float GetCritChance() const { return float(data.CritChance.Value()); }

    /// Without a projectile or a hand to shoot from, as when the weapon changed mid-swing, nothing happens.
    void ShootProjectile(std::function<void()> onHit, bool allowTargetOverride, BaseCharacterModule* overriddenTarget);
    void InflictMeleeDamage();
    void OnShootProjectileMoment();
    void OnMeleeWeaponDamageMoment();
    void OnAnimationEvent(const AnimationEvent& event) override;

    void PlayItemAttackAnimations();
    void InterruptItemAttackAnimationsToIdleState();

    void OnTargetDied(HealthModule& target);
    void DisableModule(HealthModule& own);

protected:
    void OnDestroy() override;

private:
    void CheckStats();
    Routine ReloadRoutine();
    /// Twice the damage for a critical hit.
    std::pair<float, bool> RollDamage() const;
    void TriggerItemAnimators(const std::string& trigger);
    void EndTargetSubscription();

    Ref<CharacterMain> _characterMain;
    Ref<EquipmentModule> _equipmentModule;
    Ref<AllegianceModule> _allegianceModule;
    Ref<HealthModule> _healthModule;
    Ref<Animator> _animator;
    RoutineHandle _reloadRoutine;
};

} // namespace Drune
