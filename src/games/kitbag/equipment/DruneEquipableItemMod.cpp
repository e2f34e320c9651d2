/*
 * Reads the equipment tables into one config object, checks them, and answers lookups by item id
 * and rarity. The order of reading matters: categories and rarities come before the items, because
 * Link turns the names in each item row into pointers. Items thus point into this object's
 * category and rarity vectors, which must not be resized afterwards. Sprite lists are indexed by
 * RarityIndex, which fits because the rarities are checked to count up from 0.
 */
#include "games/kitbag/equipment/DruneEquipableItemMod.h"

#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/equipment/RarityStatTable.h"

namespace Kitbag {
namespace {

template <class Config, class Key, class Field>
const Config* FindBy(const std::vector<Config>& configs, const Key& key, Field field) {
    // A linear search through a member pointer, so one template serves ids and indexes alike; of
    // several matches the first wins.
    const auto found = std::ranges::find(configs, key, field);
    // The pointer leads into the caller's vector and holds only until that vector reallocates.
    return found == configs.end() ? nullptr : &*found;
}

Sprite SpriteOf(const DruneEquipableItemMod::RaritySprites& sprites, const DruneEquipableItemRarityConfig& rarity) {
    // The rarity index is the position: rarity 2 takes the third sprite. ReadRarities checks that
    // each list is as long as the rarity list.
    return sprites.at(std::size_t(rarity.RarityIndex));
}

/// An item as the table has it: with names in place of its category and its rarity stats.
struct ItemRow {
    DruneEquipableItemConfig Item;
    std::string CategoryID;
    std::vector<std::string> StatNames;

    void Fields(Record& record) {
        record.Required("ConfigID", Item.ConfigID)("PrettyName", Item.PrettyName).Required("CategoryID", CategoryID);
        record("Icon", Item.Icon).Required("BaseStat", Item.BaseStat).Required("RarityStats", StatNames);
        record.Check(!Item.Icon.IsEmpty(), "Icon needs a DefaultIcon");
        // Checked while the row is read, because Link later fetches each of these names with At.
        for (const std::string& name : StatNames)
            record.Check(EquipmentTables::RarityStats().Entries.Contains(name), "unknown rarity stat \"" + name + '"');
    }
};

// Takes the row by value, so that its item can be completed and handed back. The mod must already
// hold the categories, the rarities and the items of earlier rows.
DruneEquipableItemConfig Link(ItemRow row, const DruneEquipableItemMod& mod, const Record& list) {
    const std::string place = row.Item.ConfigID + ": ";
    // ReadItems adds each item before it links the next, so the second of two rows with the same
    // id is noticed here.
    list.Check(!mod.GetEquipableItemConfig(row.Item.ConfigID), place + "the id is taken");
    // Names pair with rarities by position, so the counts must agree: the loop below uses the
    // index of a name for the rarity as well.
    list.Check(row.StatNames.size() == mod.AllItemRarityConfigs.size(), place + "needs one stat for each rarity");
    row.Item.CategoryConfig =
        FindBy(mod.AllCategoryConfigs, row.CategoryID, &DruneEquipableItemCategoryConfig::CategoryID);
    list.Check(row.Item.CategoryConfig, place + "unknown category \"" + row.CategoryID + '"');
    // The keys are the addresses of the mod's own rarities, so a lookup needs that very object and
    // not a copy. The values are borrowed through get(); the rarity stat table keeps the
    // ownership.
    for (std::size_t i = 0; i < row.StatNames.size(); ++i)
        row.Item.RarityStats[&mod.AllItemRarityConfigs[i]] =
            EquipmentTables::RarityStats().Entries.At(row.StatNames[i]).Stat.get();
    return row.Item;
}

} // namespace

const DruneEquipableItemConfig* DruneEquipableItemMod::GetEquipableItemConfig(std::string_view itemConfigID) const {
    return FindBy(AllItemConfigs, itemConfigID, &DruneEquipableItemConfig::ConfigID);
}

const DruneEquipableItemRarityConfig* DruneEquipableItemMod::GetEquipableItemRarityConfig(int rarityIndex) const {
    return FindBy(AllItemRarityConfigs, rarityIndex, &Rarity::RarityIndex);
}

const DruneEquipableItemCategoryConfig*
DruneEquipableItemMod::GetCategoryConfigFromItemConfigID(std::string_view itemConfigID) const {
    const DruneEquipableItemConfig* item = GetEquipableItemConfig(itemConfigID);
    // An unknown id gives null, which equals no linked item's category. EquipItemData therefore
    // leaves entries with such ids in the list.
    return item ? item->CategoryConfig : nullptr;
}

Sprite DruneEquipableItemMod::GetItemBackgroundForRarityConfig(const Rarity& rarity) const {
    return SpriteOf(RarityCardUIBackgroundSprites, rarity);
}

Sprite DruneEquipableItemMod::GetCategoryBackgroundForRarityConfig(const Rarity& rarity) const {
    return SpriteOf(RarityCardUICategoryBackgroundSprites, rarity);
}

Sprite DruneEquipableItemMod::GetPopupTitleBackgroundForRarityConfig(const Rarity& rarity) const {
    return SpriteOf(RarityPopupTitleBackgroundSprites, rarity);
}

Sprite DruneEquipableItemMod::GetBulletPointForRarityConfig(const Rarity& rarity) const {
    return SpriteOf(RarityBulletPointSprites, rarity);
}

Sprite DruneEquipableItemMod::GetLockedIconForRarityConfig(const Rarity& rarity) const {
    return SpriteOf(RarityLockedIconSprites, rarity);
}

bool DruneEquipableItemMod::Knows(std::string_view itemConfigID, int rarityIndex) const {
    // Testing the two apart is enough for the pair, since Link asks each item for one stat per
    // rarity.
    return GetEquipableItemConfig(itemConfigID) && GetEquipableItemRarityConfig(rarityIndex);
}

void DruneEquipableItemMod::Fields(Record& record) {
    record.Required("AllCategoryConfigs", AllCategoryConfigs);
    record.Required("EquipableItemUpgradeCost", EquipableItemUpgradeCost);
    ReadRarities(record);
    ReadItems(record);
}

void DruneEquipableItemMod::ReadRarities(Record& record) {
    // Not marked as required, but the check below turns an absent list down just like an empty
    // one.
    record("AllItemRarityConfigs", AllItemRarityConfigs);
    record.Check(!AllItemRarityConfigs.empty(), "there are no rarities");
    // The first entry must have index 0, the second 1, and so on; a list of 0, 2 fails at its
    // second entry. This makes the index usable as a position in the sprite lists.
    for (int index = 0; const Rarity& rarity : AllItemRarityConfigs)
        record.Check(rarity.RarityIndex == index++, "the rarities must count up from RarityIndex 0");

    // Compares with the number of rarities, so it can run only after they have been read.
    const auto readSprites = [&](const std::string& name, RaritySprites& sprites) {
        record(name, sprites);
        record.Check(sprites.size() == AllItemRarityConfigs.size(), name + " needs one sprite for each rarity");
    };
    readSprites("RarityCardUIBackgroundSprites", RarityCardUIBackgroundSprites);
    readSprites("RarityPopupTitleBackgroundSprites", RarityPopupTitleBackgroundSprites);
    readSprites("RarityCardUICategoryBackgroundSprites", RarityCardUICategoryBackgroundSprites);
    readSprites("RarityBulletPointSprites", RarityBulletPointSprites);
    readSprites("RarityLockedIconSprites", RarityLockedIconSprites);
}

void DruneEquipableItemMod::ReadItems(Record& record) {
    record.Member("AllItemConfigs", [this](Record& list) {
        // The rows are read in full before any is linked, as they hold names where the finished
        // configs hold pointers.
        std::vector<ItemRow> rows;
        list.Value(rows);
        // Adding the items one at a time, in table order, is what lets Link see the ids already
        // taken.
        for (const ItemRow& row : rows)
            AllItemConfigs.push_back(Link(row, *this, list));
    });
    record.Check(!AllItemConfigs.empty(), "there are no items");
}

} // namespace Kitbag
