/*
 * Passes the skill tree's entries through a Record, checks them when they are being read, and
 * turns them into the config that the skill tree works with. Entries are checked one by one for
 * price, key and value, and then together, because values under one key are running totals.
 * ToConfig checks nothing itself and relies on the table having been read this way.
 */
#include "games/road_duel/menu/RQSkillTreeTable.h"

#include "engine/core/Format.h"
#include "framework/resources/ResourceAssets.h"
#include "games/road_duel/menu/RQLevels.h"
#include "widgets/Look.h"

#include <map>

namespace RQ {
namespace {

constexpr const char* IconFolder = "road_duel/art/skilltree/";

/// Every key that a purchase may write, so that a misspelt one cannot silently buy nothing.
bool IsKnownKey(const std::string& key) {
    if (key == "GlobalGoldGeneration" || key == "TowerCostDecrease")
        return true;
    // The theme's name and the suffix are joined as they are, so the space in " Unlocked" is part
    // of the key: the name "Magical" would give "MagicalSlowUpgrade" but "Magical Unlocked".
    for (const RQTheme theme : RQLevels::HeroThemes)
        for (const char* suffix : {"HealthUpgrade", "SlowUpgrade", "GoldUpgrade", " Unlocked"})
            if (key == NameOf(theme) + suffix)
                return true;
    return false;
}

} // namespace

void RQSkillTreeTable::Entry::Fields(Record& record) {
    record.Required("UpgradeType", UpgradeType).Required("Description", Description).Required("Icon", Icon);
    record.Required("Price", Price).Required("StoredIntKey", StoredIntKey).Required("StoredIntValue", StoredIntValue);
    record("UpgradeAmountText", UpgradeAmountText)("CumulativeAmountText", CumulativeAmountText);
    // The rules below are for incoming data; a table being written out skips them.
    if (!record.IsReading())
        return;
    record.Check(Price > 0, "Price must be above 0");
    record.Check(IsKnownKey(StoredIntKey), "StoredIntKey \"" + StoredIntKey + "\" is read by nothing");
    // Since the value is the total so far and not a step, checking each entry alone is enough to
    // cap the whole discount: 99 passes and 100 does not.
    record.Check(StoredIntKey != "TowerCostDecrease" || StoredIntValue <= MaxTowerCostDecrease,
                 "TowerCostDecrease must stay below 100");
    record.Check(!StoredIntKey.ends_with(" Unlocked") || StoredIntValue == 1, "an unlocked flag is 1");
}

void RQSkillTreeTable::Fields(Record& record) {
    record.Required("Entries", Entries);
    if (!record.IsReading())
        return;
    std::map<std::string, int> totals;
    for (const Entry& entry : Entries) {
        // A key seen for the first time starts at 0, so its first value must be at least 1. Values
        // 5, 10, 10 under one key fail at the third entry, as 10 is not above 10. Entries of other
        // keys may stand in between.
        int& total = totals[entry.StoredIntKey];
        record.Check(entry.StoredIntValue > total, fmt::format("{} must grow with each entry, since the value is the "
                                                               "total so far",
                                                               entry.StoredIntKey));
        total = entry.StoredIntValue;
    }
}

Drune::SkillTreeConfig RQSkillTreeTable::ToConfig() const {
    using Drune::SkillTreeUpgradeType;
    Drune::SkillTreeConfig config;
    int level = 0;
    for (const Entry& entry : Entries) {
        // A major entry shows its own drawing whether locked or not. A minor one shows a lock and
        // then a check mark, and its drawing appears only as UpgradeIcon.
        const bool major = entry.UpgradeType == SkillTreeUpgradeType::Major;
        const Sprite icon = std::string(IconFolder) + entry.Icon;
        config.Entries.push_back({.UpgradeType = entry.UpgradeType,
                                  .UpgradeDescription = entry.Description,
                                  .CenterIconLocked = major ? icon : Widgets::Skin("lock"),
                                  .CenterIconUnlocked = major ? icon : Widgets::Skin("check"),
                                  .MajorUpgradeBackground = Widgets::Skin("card", Widgets::Hue::Yellow),
                                  .Level = ++level,
                                  .UpgradeIcon = icon,
                                  .RequiredResource = Drune::ResourceSystem::ResourceConfigRef(
                                      std::string(Drune::ResourceAssets::UpgradeToken)),
                                  .RequiredAmountToUpgrade = entry.Price,
                                  .StoredIntKey = entry.StoredIntKey,
                                  .StoredIntValue = entry.StoredIntValue,
                                  .UpgradeAmountText = entry.UpgradeAmountText,
                                  .CumulativeAmountText = entry.CumulativeAmountText});
    }
    return config;
}

} // namespace RQ
