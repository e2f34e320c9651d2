/*
 * Reads the category, rarity and stat configs from records, and checks the icons and level caps
 * that other code relies on.
 */
#include "games/kitbag/equipment/DruneEquipableItemConfig.h"

namespace Kitbag {

void DruneEquipableItemCategoryConfig::Fields(Record& record) {
    record.Required("CategoryID", CategoryID)("CategoryName", CategoryName)("CategoryIcon", CategoryIcon);
    // Both icon getters look up their key without a fallback. The enum has just these two values,
    // so two distinct keys mean that both are there.
    record.Check(CategoryIcon.Count() == 2, "CategoryIcon needs a DefaultIcon and an EmptySlotIcon");
}

void DruneEquipableItemRarityConfig::Fields(Record& record) {
    record("RarityName", RarityName)("RarityColor", RarityColor);
    record.Required("RarityNameTranslationKey", RarityNameTranslationKey);
    record.Required("RarityIndex", RarityIndex).Required("MaxAllowedLevel", MaxAllowedLevel);
    record.Check(MaxAllowedLevel >= 1, "MaxAllowedLevel is below 1");
}

void DruneEquipableItemStat::Fields(Record& record) {
    record.Required("StatName", StatName).Required("StatNameTranslationKey", StatNameTranslationKey);
    record("StatIcon", StatIcon).Required("Value", Value);
    // The enum has a single value, so one entry is enough for DefaultIcon().
    record.Check(!StatIcon.IsEmpty(), "StatIcon needs a DefaultIcon");
}

} // namespace Kitbag
