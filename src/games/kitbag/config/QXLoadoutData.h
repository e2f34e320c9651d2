#pragma once

#include "engine/core/Record.h"
#include "engine/render/Sprite.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// One weapon of the loadout, which kills and tokens raise for good.
struct QXLoadoutData {
    QXLoadoutData();

    QXPlaceableName WeaponName = QXPlaceableName::None;
    OrderedMap<int, float> HealthBonusPerLevel;
    OrderedMap<int, float> DamageBonusPerLevel;
    OrderedMap<int, int> KillCountRequiredPerLevel;
    int WorldRequiredToUnlock = 0;
    /// Unless the table names one, the weapon's drawing.
    Sprite WeaponIcon;

    /// A stored level outside the tables is held to them.
    int Level() const;
    void SetLevel(int level) const;
    int MaxLevel() const { return KillCountRequiredPerLevel.Count() - 1; }
    bool IsMaxLevel() const { return Level() == MaxLevel(); }

    float BonusHealth() const { return HealthBonusPerLevel.At(Level()); }
    float BonusDamage() const { return DamageBonusPerLevel.At(Level()); }
    int KillCountRequired() const { return KillCountRequiredPerLevel.At(Level()); }
    // What the next level adds; not to be asked at the last one.
    int HealthIncreaseByLevel() const;
    int DamageIncreaseByLevel() const { return int(DamageIncreaseByLevelFloat()); }
    float DamageIncreaseByLevelFloat() const;

    void Fields(Record& record);
};

/// The enemies that the player's units have killed with a weapon, as stored.
int KillCountOf(QXPlaceableName weapon);
void SetKillCountOf(QXPlaceableName weapon, int count);

} // namespace Kitbag
