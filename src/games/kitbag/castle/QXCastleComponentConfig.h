/*
 * Carries the tuning values that castle components reach through Config(), each number and switch
 * with a default to start from. Weapons also point to an equipment item, and their damage is
 * worked out from it at each call instead of being stored. Damage therefore follows the item's
 * current level, while timings and ranges stay as configured. Fields has to succeed before a
 * damage method is called.
 */
#pragma once

#include "games/kitbag/equipment/DruneEquipableItemConfig.h"

namespace Kitbag {

/// The timings, ranges, payouts and switches of the castle's components. A weapon's damage is the base stat of its
/// item.
struct QXCastleComponentConfig {
    // Null until Fields has found the item. The same holds for the other item pointers below,
    // which have no usable default, unlike the numbers beside them.
    const DruneEquipableItemConfig* _bombLauncherConfig = nullptr;
    float BombLauncherCooldown = 3.f;
    float BombLauncherRange = 6.f;
    float BombLauncherProjectileTravelTime = 1.f;
    float BombLauncherExplosionRadius = 3.5f;

    const DruneEquipableItemConfig* _mortarConfig = nullptr;
    float MortarCooldown = 3.f;
    float MortarRange = 12.f;
    float MortarProjectileTravelTime = 1.f;
    float MortarExplosionRadius = 3.5f;

    // The switches are phrased as "Disable" and start as true, so a coin generator, diamond
    // generator or boost counts as off until the record says false.
    bool DisableCoinGenerator = true;
    float CoinGeneratorCooldown = 5.f;
    int CoinGeneratorCoinRewardPerTrigger = 2;

    bool DisableFlatCoinBoost = true;
    int FlatCoinAmount = 15;

    bool DisableDiamondGenerator = true;
    float DiamondGeneratorCooldown = 5.f;
    int DiamondGeneratorDiamondRewardPerTrigger = 2;

    bool DisableFlatCastleHPBoost = true;
    float FlatCastleHPAmount = 2000.f;

    bool DisableCastleHPRegen = true;
    float CastleHealPerWave = 100.f;

    const DruneEquipableItemConfig* _flameThrowerConfig = nullptr;
    float FlameThrowerDamageInterval = 0.5f;
    float FlameThrowerRadiusFromAttackPoint = 2.f;

    const DruneEquipableItemConfig* _normalTurretConfig = nullptr;
    float NormalTurretCooldown = 3.f;
    float NormalTurretRange = 12.f;
    float NormalTurretProjectileTravelTime = 0.1f;
    int NormalTurretTargetCount = 1;

    const DruneEquipableItemConfig* _rapidTurretConfig = nullptr;
    float RapidTurretCooldown = 3.f;
    float RapidTurretRange = 12.f;
    float RapidTurretProjectileTravelTime = 0.1f;
    int RapidTurretTargetCount = 1;

    const DruneEquipableItemConfig* _shotgunTurretConfig = nullptr;
    float ShotgunTurretCooldown = 3.f;
    float ShotgunTurretRange = 12.f;
    float ShotgunTurretProjectileTravelTime = 0.25f;
    int ShotgunTurretTargetCount = 3;

    const DruneEquipableItemConfig* _sniperTurretConfig = nullptr;
    float SniperTurretCooldown = 5.f;
    float SniperTurretRange = 16.f;
    float SniperTurretProjectileTravelTime = 0.1f;
    int SniperTurretTargetCount = 1;

    const DruneEquipableItemConfig* _sawConfig = nullptr;
    float SawDamageInterval = 0.5f;
    float SawRadiusFromAttackPoint = 2.f;

    const DruneEquipableItemConfig* _shockerConfig = nullptr;
    float ShockerDamageInterval = 0.5f;
    float ShockerRadiusFromAttackPoint = 2.f;

    // Each of these dereferences its item pointer, so it must not be called on a config that was
    // merely default-constructed.
    float BombLauncherDamage() const { return DamageOf(*_bombLauncherConfig); }
    float MortarDamage() const { return DamageOf(*_mortarConfig); }
    float FlameThrowerDamage() const { return DamageOf(*_flameThrowerConfig); }
    float NormalTurretDamage() const { return DamageOf(*_normalTurretConfig); }
    float RapidTurretDamage() const { return DamageOf(*_rapidTurretConfig); }
    float ShotgunTurretDamage() const { return DamageOf(*_shotgunTurretConfig); }
    float SniperTurretDamage() const { return DamageOf(*_sniperTurretConfig); }
    float SawDamage() const { return DamageOf(*_sawConfig); }
    float ShockerDamage() const { return DamageOf(*_shockerConfig); }

    void Fields(Record& record);

private:
    // Reads the value at the level the item has at that moment. QXCastleComponentManager sets that
    // level in ApplyItem, so damage asked for earlier belongs to whatever level was set before.
    static float DamageOf(const DruneEquipableItemConfig& item) { return float(item.BaseStat.Value.Value()); }

    void ReadTurrets(Record& record);
    void ReadLobbers(Record& record);
    void ReadAreaWeapons(Record& record);
    void ReadPayersAndBoosters(Record& record);
};

} // namespace Kitbag
