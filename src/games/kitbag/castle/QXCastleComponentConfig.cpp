/*
 * Fills the castle's tuning values from a record and checks them as they come in. Fields hands the
 * record to four readers, one for each family of components, and they share two helpers: ReadItem
 * turns an item id into a pointer to its config, and ReadAmount reads a number and refuses a
 * negative one. The equipment tables have to be available before this runs, since ids are looked
 * up on the spot. A failed check names the key at fault.
 */
#include "games/kitbag/castle/QXCastleComponentConfig.h"

#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"

namespace Kitbag {
namespace {

// The id is required, and the lookup answers null for one it does not know, which the check
// reports together with the id. The pointer leads to the config that the item table hands out, so
// nothing here owns or frees it.
const DruneEquipableItemConfig* ReadItem(Record& record, const std::string& name) {
    std::string id;
    record.Required(name, id);
    const DruneEquipableItemConfig* item = EquipmentTables::Items().GetEquipableItemConfig(id);
    record.Check(item, name + ": unknown item \"" + id + '"');
    return item;
}

// Serves float timings and int counts alike. Zero passes, so a cooldown of 0 or a target count of
// 0 is accepted, while -0.5 is reported as negative.
template <class Number>
void ReadAmount(Record& record, const std::string& name, Number& amount) {
    record(name, amount);
    record.Check(amount >= 0, name + " is negative");
}

} // namespace

// The readers touch separate keys and members, so their order does not affect the result. A new
// component needs its keys added to one of them, or its defaults stay in force.
void QXCastleComponentConfig::Fields(Record& record) {
    ReadTurrets(record);
    ReadLobbers(record);
    ReadAreaWeapons(record);
    ReadPayersAndBoosters(record);
}

// Each turret has the same five keys behind its own prefix. The item's key lacks the underscore of
// its member: "NormalTurretConfig" fills _normalTurretConfig.
void QXCastleComponentConfig::ReadTurrets(Record& record) {
    _normalTurretConfig = ReadItem(record, "NormalTurretConfig");
    ReadAmount(record, "NormalTurretCooldown", NormalTurretCooldown);
    ReadAmount(record, "NormalTurretRange", NormalTurretRange);
    ReadAmount(record, "NormalTurretProjectileTravelTime", NormalTurretProjectileTravelTime);
    ReadAmount(record, "NormalTurretTargetCount", NormalTurretTargetCount);

    _rapidTurretConfig = ReadItem(record, "RapidTurretConfig");
    ReadAmount(record, "RapidTurretCooldown", RapidTurretCooldown);
    ReadAmount(record, "RapidTurretRange", RapidTurretRange);
    ReadAmount(record, "RapidTurretProjectileTravelTime", RapidTurretProjectileTravelTime);
    ReadAmount(record, "RapidTurretTargetCount", RapidTurretTargetCount);

    _shotgunTurretConfig = ReadItem(record, "ShotgunTurretConfig");
    ReadAmount(record, "ShotgunTurretCooldown", ShotgunTurretCooldown);
    ReadAmount(record, "ShotgunTurretRange", ShotgunTurretRange);
    ReadAmount(record, "ShotgunTurretProjectileTravelTime", ShotgunTurretProjectileTravelTime);
    ReadAmount(record, "ShotgunTurretTargetCount", ShotgunTurretTargetCount);

    _sniperTurretConfig = ReadItem(record, "SniperTurretConfig");
    ReadAmount(record, "SniperTurretCooldown", SniperTurretCooldown);
    ReadAmount(record, "SniperTurretRange", SniperTurretRange);
    ReadAmount(record, "SniperTurretProjectileTravelTime", SniperTurretProjectileTravelTime);
    ReadAmount(record, "SniperTurretTargetCount", SniperTurretTargetCount);
}

// Like the turrets, but with an explosion radius in place of a target count.
void QXCastleComponentConfig::ReadLobbers(Record& record) {
    _bombLauncherConfig = ReadItem(record, "BombLauncherConfig");
    ReadAmount(record, "BombLauncherCooldown", BombLauncherCooldown);
    ReadAmount(record, "BombLauncherRange", BombLauncherRange);
    ReadAmount(record, "BombLauncherProjectileTravelTime", BombLauncherProjectileTravelTime);
    ReadAmount(record, "BombLauncherExplosionRadius", BombLauncherExplosionRadius);

    _mortarConfig = ReadItem(record, "MortarConfig");
    ReadAmount(record, "MortarCooldown", MortarCooldown);
    ReadAmount(record, "MortarRange", MortarRange);
    ReadAmount(record, "MortarProjectileTravelTime", MortarProjectileTravelTime);
    ReadAmount(record, "MortarExplosionRadius", MortarExplosionRadius);
}

// These have a damage interval and a radius around the attack point, with no travel time to read.
void QXCastleComponentConfig::ReadAreaWeapons(Record& record) {
    _flameThrowerConfig = ReadItem(record, "FlameThrowerConfig");
    ReadAmount(record, "FlameThrowerDamageInterval", FlameThrowerDamageInterval);
    ReadAmount(record, "FlameThrowerRadiusFromAttackPoint", FlameThrowerRadiusFromAttackPoint);

    _sawConfig = ReadItem(record, "SawConfig");
    ReadAmount(record, "SawDamageInterval", SawDamageInterval);
    ReadAmount(record, "SawRadiusFromAttackPoint", SawRadiusFromAttackPoint);

    _shockerConfig = ReadItem(record, "ShockerConfig");
    ReadAmount(record, "ShockerDamageInterval", ShockerDamageInterval);
    ReadAmount(record, "ShockerRadiusFromAttackPoint", ShockerRadiusFromAttackPoint);
}

// The switches are bools and go straight to the record, as a check against negatives would mean
// nothing for them. The amounts are checked whatever the switch says: a negative
// CoinGeneratorCooldown fails even when DisableCoinGenerator is true. No item is read here,
// because these entries have no damage method.
void QXCastleComponentConfig::ReadPayersAndBoosters(Record& record) {
    record("DisableCoinGenerator", DisableCoinGenerator);
    ReadAmount(record, "CoinGeneratorCooldown", CoinGeneratorCooldown);
    ReadAmount(record, "CoinGeneratorCoinRewardPerTrigger", CoinGeneratorCoinRewardPerTrigger);
    record("DisableFlatCoinBoost", DisableFlatCoinBoost);
    ReadAmount(record, "FlatCoinAmount", FlatCoinAmount);
    record("DisableDiamondGenerator", DisableDiamondGenerator);
    ReadAmount(record, "DiamondGeneratorCooldown", DiamondGeneratorCooldown);
    ReadAmount(record, "DiamondGeneratorDiamondRewardPerTrigger", DiamondGeneratorDiamondRewardPerTrigger);
    record("DisableFlatCastleHPBoost", DisableFlatCastleHPBoost);
    ReadAmount(record, "FlatCastleHPAmount", FlatCastleHPAmount);
    record("DisableCastleHPRegen", DisableCastleHPRegen);
    ReadAmount(record, "CastleHealPerWave", CastleHealPerWave);
}

} // namespace Kitbag
