#pragma once

#include "engine/core/Record.h"
#include "engine/render/Sprite.h"
#include "framework/stats/LevelStat.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class DruneBaseEquipableItemRarityStat;

enum class DruneEquipableItemIconEnum { DefaultIcon };
ENUM_NAMES(DruneEquipableItemIconEnum, DefaultIcon)
enum class DruneEquipableItemStatIconEnum { DefaultIcon };
ENUM_NAMES(DruneEquipableItemStatIconEnum, DefaultIcon)
enum class DruneEquipableItemCategoryIconEnum { DefaultIcon, EmptySlotIcon };
ENUM_NAMES(DruneEquipableItemCategoryIconEnum, DefaultIcon, EmptySlotIcon)

/// The items that compete for one slot, and share one level.
struct DruneEquipableItemCategoryConfig {
    std::string CategoryID;
    std::string CategoryName;
    OrderedMap<DruneEquipableItemCategoryIconEnum, Sprite> CategoryIcon;

    Sprite DefaultIcon() const { return CategoryIcon.At(DruneEquipableItemCategoryIconEnum::DefaultIcon); }
    Sprite EmptySlotIcon() const { return CategoryIcon.At(DruneEquipableItemCategoryIconEnum::EmptySlotIcon); }

    void Fields(Record& record);
};

struct DruneEquipableItemRarityConfig {
    std::string RarityName;
    std::string RarityNameTranslationKey;
    /// Higher is rarer; a merge gives the next index.
    int RarityIndex = 0;
    Color RarityColor;
    /// How far an item of this rarity can raise its category, and the most of the category's level that it counts.
    int MaxAllowedLevel = 1;

    void Fields(Record& record);
};

/// An item's one number, by the level of its category.
struct DruneEquipableItemStat {
    static constexpr std::string_view Hitpoint = "Hitpoint";
    static constexpr std::string_view Damage = "Damage";

    std::string StatName;
    std::string StatNameTranslationKey;
    OrderedMap<DruneEquipableItemStatIconEnum, Sprite> StatIcon;
    /// Its level is the one at which the item last went into battle.
    mutable LevelStat Value;

    Sprite DefaultIcon() const { return StatIcon.At(DruneEquipableItemStatIconEnum::DefaultIcon); }

    void Fields(Record& record);
};

struct DruneEquipableItemConfig {
    std::string ConfigID = "DefaultID";
    std::string PrettyName = "Item";
    const DruneEquipableItemCategoryConfig* CategoryConfig = nullptr;
    OrderedMap<DruneEquipableItemIconEnum, Sprite> Icon;
    DruneEquipableItemStat BaseStat;
    /// One for every rarity.
    OrderedMap<const DruneEquipableItemRarityConfig*, const DruneBaseEquipableItemRarityStat*> RarityStats;

    Sprite DefaultIcon() const { return Icon.At(DruneEquipableItemIconEnum::DefaultIcon); }
};

} // namespace Kitbag
