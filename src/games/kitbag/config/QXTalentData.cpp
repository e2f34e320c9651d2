/*
 * Ties a talent's table entry to the level and unlock flag that Prefs hold for it. The stored
 * level leads: `GetValue` brings the stat into line with it before reading, so `SetLevel` need not
 * touch the stat. Both keys start with the type's name, as in `Luck-Level`.
 */
#include "games/kitbag/config/QXTalentData.h"

#include "engine/core/Format.h"
#include "engine/core/Record.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/StoredLevel.h"

namespace Kitbag {
namespace {

std::string LevelKey(QXTalentType type) {
    return NameOf(type) + "-Level";
}
std::string UnlockedKey(QXTalentType type) {
    return NameOf(type) + "-Unlocked";
}

} // namespace

int QXTalentData::Level() const {
    // A `_maxLevel` of 0 or less means no upper limit here.
    const int highest = LevelStat._maxLevel > 0 ? LevelStat._maxLevel : std::numeric_limits<int>::max();
    return ReadStoredLevel(LevelKey(TalentType), highest);
}

void QXTalentData::SetLevel(int level) const {
    Prefs::SetInt(LevelKey(TalentType), level);
}
bool QXTalentData::IsUnlocked() const {
    return Prefs::GetBool(UnlockedKey(TalentType));
}
void QXTalentData::SetUnlocked(bool unlocked) const {
    Prefs::SetBool(UnlockedKey(TalentType), unlocked);
}

// Not const, because it may change the stat's level.
float QXTalentData::GetValue() {
    // The stat keeps its value for as long as its level stays, which spares every attack the formula.
    if (const int level = Level(); level != LevelStat.Level())
        LevelStat.SetLevel(level);
    return float(LevelStat.Value());
}

std::string QXTalentData::GetTalentEffectText() {
    using enum QXTalentType;
    switch (TalentType) {
    // These values are fractions: 0.25 shows as +25%.
    case DamageIncrease:
    case AttackSpeedIncrease:
    case SpawnRateIncrease:
    case DamageToBossIncrease:
    case MeleeWeaponDamageIncrease:
    case RangedWeaponDamageIncrease: return Format("+{0}%", RoundToInt(GetValue() * 100.f));
    // Flat health points, shown without scaling.
    case BaseHPIncrease:
    case SoldierHPIncrease: return Format("+{0}", GetValue());
    // From here on the percentage comes from the level and not from `LevelStat`. At level 3 the
    // four cases give 10%, 12%, -19% and +14%, so a change to the table does not alter these
    // texts.
    case DiamondOnKill: return Format("{0}%", Level() + 7);
    case GoldOnKill: return Format("{0}%", Level() + 9);
    case UniqueItemCostDecrease: return Format("-{0}%", 2 * Level() + 13);
    case Luck: return Format("+{0}%", 2 * Level() + 8);
    }
    // Reached only by a number that is no enumerator, since each type has a case that returns.
    throw std::invalid_argument("There is no talent " + NameOf(TalentType) + '.');
}

void QXTalentData::Fields(Record& record) {
    record.Required("TalentType", TalentType)("TalentIcon", TalentIcon);
    record("TalentRewardTitle", TalentRewardTitle)("TalentRewardTitleTranslationKey", TalentRewardTitleTranslationKey);
    record("TalentName", TalentName)("TalentNameTranslationKey", TalentNameTranslationKey);
    record("TalentRewardInfo", TalentRewardInfo)("TalentRewardInfoTranslationKey", TalentRewardInfoTranslationKey);
    record.Required("LevelStat", LevelStat).Required("PriceStat", PriceStat);
    record.Check(LevelStat._maxLevel > 0, "LevelStat needs a MaxLevel");
    // Needs `TalentType`, so it must come after the reads.
    if (!TalentIcon)
        TalentIcon = "kitbag/art/icons/talent@" + NameOf(TalentType);
}

} // namespace Kitbag
