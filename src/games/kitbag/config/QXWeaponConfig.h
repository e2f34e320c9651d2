#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"
#include "games/kitbag/config/QXTeam.h"

namespace Kitbag {

struct QXLoadoutConfig;
struct QXLoadoutData;
struct QXTalentConfig;
struct QXUnitConfig;

/// One weapon at one level.
struct QXWeaponData {
    QXPlaceableName Name = QXPlaceableName::None;
    int Level = 0;
    float Damage = 0.f;
    float Range = 0.f;
    float ReloadTime = 0.f;
    float SoldierBonusHealth = 100.f;
    float MoveSpeed = 15.f;
    int Power = 0;
};

/// The numbers from which every unit is built. The player's include loadout, equipment and talents.
struct QXWeaponConfig {
    QXLoadoutConfig* LoadoutConfig = nullptr;
    /// In order of name, then level.
    std::vector<QXWeaponData> Weapons;
    QXUnitConfig* UnitConfig = nullptr;
    QXTalentConfig* TalentConfig = nullptr;

    float GetDamage(QXPlaceableName weaponName, int level, QXTeam team) const;
    float GetSoldierBonusHealth(QXPlaceableName weaponName, int level, QXTeam team) const;
    float GetSoldierBaseHealth(QXPlaceableName heroName, int level, QXTeam team) const;
    float GetReloadTime(QXPlaceableName weaponName, int level, QXTeam team) const;
    float GetRange(QXPlaceableName weaponName, int level) const;
    float GetMoveSpeed(QXPlaceableName weaponName, int weaponLevel, QXPlaceableName heroName, int heroLevel) const;
    int GetPower(QXPlaceableName weaponName, int level) const;
    float EnemyHPMultiplierPerLoop() const;

    /// Throws when the table has no such row.
    const QXWeaponData& GetWeaponData(QXPlaceableName weaponName, int level) const;

    /// Reads the table, which has one line for all levels of a weapon, and checks it against `TalentConfig`.
    void Fields(Record& record);
};

} // namespace Kitbag
