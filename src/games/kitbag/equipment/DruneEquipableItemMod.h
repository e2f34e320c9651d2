#pragma once

#include "games/kitbag/equipment/DruneEquipableItemConfig.h"

namespace Kitbag {

/// The designer's side of the castle equipment. Its configs point at each other, so it is never copied.
struct DruneEquipableItemMod {
    using Rarity = DruneEquipableItemRarityConfig;
    /// By rarity index.
    using RaritySprites = std::vector<Sprite>;

    std::vector<DruneEquipableItemCategoryConfig> AllCategoryConfigs;
    std::vector<DruneEquipableItemConfig> AllItemConfigs;
    /// From index 0 upwards, without gaps.
    std::vector<Rarity> AllItemRarityConfigs;
    RaritySprites RarityCardUIBackgroundSprites;
    RaritySprites RarityPopupTitleBackgroundSprites;
    RaritySprites RarityCardUICategoryBackgroundSprites;
    RaritySprites RarityBulletPointSprites;
    RaritySprites RarityLockedIconSprites;
    /// The diamonds that it takes to raise a category from a level.
    LevelStat EquipableItemUpgradeCost;

    DruneEquipableItemMod() = default;
    DruneEquipableItemMod(DruneEquipableItemMod&&) = default;

    // Each gives null when nothing matches.
    const DruneEquipableItemConfig* GetEquipableItemConfig(std::string_view itemConfigID) const;
    const Rarity* GetEquipableItemRarityConfig(int rarityIndex) const;
    const DruneEquipableItemCategoryConfig* GetCategoryConfigFromItemConfigID(std::string_view itemConfigID) const;

    Sprite GetItemBackgroundForRarityConfig(const Rarity& rarity) const;
    Sprite GetCategoryBackgroundForRarityConfig(const Rarity& rarity) const;
    Sprite GetPopupTitleBackgroundForRarityConfig(const Rarity& rarity) const;
    Sprite GetBulletPointForRarityConfig(const Rarity& rarity) const;
    Sprite GetLockedIconForRarityConfig(const Rarity& rarity) const;

    /// Whether both the item and the rarity exist: a stored state may name others.
    bool Knows(std::string_view itemConfigID, int rarityIndex) const;
    int UpgradePrice(int level) const { return FloorToInt(EquipableItemUpgradeCost.GetValueForLevel(level)); }

    void Fields(Record& record);

private:
    void ReadRarities(Record& record);
    void ReadItems(Record& record);
};

} // namespace Kitbag
