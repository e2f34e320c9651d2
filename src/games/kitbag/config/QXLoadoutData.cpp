/*
 * Holds a weapon's bonuses and kill targets by level, and keeps its level and kill count in Prefs.
 * The tables start from even steps, which `Fields` may replace and then checks. Every bonus is
 * looked up at the stored level, so `SetLevel` takes effect on the next call. The stored keys
 * begin with the weapon's name, and renaming a weapon would leave its progress unread.
 */
#include "games/kitbag/config/QXLoadoutData.h"

#include "engine/core/Format.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/StoredLevel.h"

namespace Kitbag {
namespace {

constexpr int LevelCount = 10;

std::string LevelKey(QXPlaceableName weapon) {
    return NameOf(weapon) + "-LoadoutLevel";
}
std::string KillCountKey(QXPlaceableName weapon) {
    return NameOf(weapon) + "-KillCount";
}

template <class T>
OrderedMap<int, T> EvenSteps(T step, int stepsAtFirstLevel) {
    // A step of 100 that starts at one step gives 100 at level 0 and 1000 at level 9; a step of 10
    // that starts at none gives 0 to 90.
    OrderedMap<int, T> values;
    for (int level = 0; level < LevelCount; ++level)
        values[level] = step * T(level + stepsAtFirstLevel);
    return values;
}

/// In place of the map, the table may give the one step by which it rises.
template <class T>
void PerLevel(Record& record, std::string_view name, OrderedMap<int, T>& values, int stepsAtFirstLevel) {
    record.Member(name, [&](Record& member) {
        if (!member.IsNumber())
            return member.Value(values);
        T step{};
        member.Value(step);
        // Replaces the whole map, defaults included, with levels 0 to 9.
        values = EvenSteps(step, stepsAtFirstLevel);
    });
}

} // namespace

QXLoadoutData::QXLoadoutData()
    : HealthBonusPerLevel(EvenSteps(10.f, 0)), DamageBonusPerLevel(EvenSteps(3.f, 0)),
      KillCountRequiredPerLevel(EvenSteps(100, 1)) {}

int QXLoadoutData::Level() const {
    return ReadStoredLevel(LevelKey(WeaponName), MaxLevel());
}
void QXLoadoutData::SetLevel(int level) const {
    Prefs::SetInt(LevelKey(WeaponName), level);
}

int QXLoadoutData::HealthIncreaseByLevel() const {
    // The cast drops the fraction of the difference: a rise of 7.5 gives 7.
    return int(HealthBonusPerLevel.At(Level() + 1) - BonusHealth());
}
float QXLoadoutData::DamageIncreaseByLevelFloat() const {
    return DamageBonusPerLevel.At(Level() + 1) - BonusDamage();
}

void QXLoadoutData::Fields(Record& record) {
    record.Required("WeaponName", WeaponName)("WorldRequiredToUnlock", WorldRequiredToUnlock)("WeaponIcon", WeaponIcon);
    // The last argument matches the constructor's, so a lone step in the table keeps the same
    // starting point.
    PerLevel(record, "HealthBonusPerLevel", HealthBonusPerLevel, 0);
    PerLevel(record, "DamageBonusPerLevel", DamageBonusPerLevel, 0);
    PerLevel(record, "KillCountRequiredPerLevel", KillCountRequiredPerLevel, 1);
    record.Check(IsWeaponName(WeaponName), NameOf(WeaponName) + " is no weapon");
    // `MaxLevel` is the number of kill counts less one, so this also finds gaps: keys 0, 1 and 5
    // give a highest level of 2, which is missing. The `max` makes an empty map fail at level 0.
    for (int level = 0; level <= std::max(MaxLevel(), 0); ++level)
        record.Check(HealthBonusPerLevel.Contains(level) && DamageBonusPerLevel.Contains(level) &&
                         KillCountRequiredPerLevel.Contains(level),
                     Format("level {0} needs a health bonus, a damage bonus and a kill count", level));
    if (!WeaponIcon)
        WeaponIcon = WeaponPicture(WeaponName);
}

int KillCountOf(QXPlaceableName weapon) {
    return Prefs::GetInt(KillCountKey(weapon));
}
void SetKillCountOf(QXPlaceableName weapon, int count) {
    Prefs::SetInt(KillCountKey(weapon), count);
}

} // namespace Kitbag
