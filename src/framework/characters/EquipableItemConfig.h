#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "framework/resources/TypedAssetReference.h"
#include "framework/stats/Effect.h"

#include <optional>

namespace Drune {
using namespace Engine;

class EquipableItemBehaviour;
struct EquipableItemState;

enum class EquipmentRarity { Normal = 0, Great = 1, Rare = 2, Epic = 3, Legendary = 4, Divine = 5 };
ENUM_NAMES(EquipmentRarity, Normal, Great, Rare, Epic, Legendary, Divine)

/// One named property of an item. The effect types change the stat of the key's name on the character that wears it.
struct EquipableItemFeature {
    enum class FeatureTypeEnum { Default = 0, FixedEffect = 1, MultiplierEffect = 2, SetEffect = 3 };

    std::string FeatureKey;
    /// The value when no level says otherwise.
    std::string StringValue;
    FeatureTypeEnum FeatureType = FeatureTypeEnum::Default;

    void Fields(Record& record);
};
ENUM_NAMES(EquipableItemFeature::FeatureTypeEnum, Default, FixedEffect, MultiplierEffect, SetEffect)

/// A feature's value by level: a table, and past its end a formula step applied once per level.
struct LevelBasedFeatureValues {
    std::string FeatureKey;
    /// Levels 1, 2, 3... separated by commas. Pieces are taken as they stand, empty ones included.
    std::string LevelValues;
    /// Appended to the previous level's value, as in "* 1.5".
    std::string CalculationFunction;

    /// Level from 1. Past the table, each step's value is written with three decimals.
    std::string GetValueForLevel(int level) const;

    void Fields(Record& record);
};

/// What an item is: its category, its features, how they grow with level and rarity, and what an upgrade costs. Its
/// asset name is its id, the `ConfigID` of stored items.
class EquipableItemConfig {
public:
    static constexpr std::string_view Label = "equipItem";

    enum class CostType { Token = 0, Currency = 1, Resource = 2, Ad = 3 };

    struct ItemRarityFeature {
        EquipmentRarity Rarity = EquipmentRarity::Normal;
        std::string Description;
        EquipableItemFeature Feature;

        void Fields(Record& record);
    };

    struct ItemCostEntry {
        /// The name of a resource.
        std::string ConfigID;
        EquipableItemConfig::CostType CostType = EquipableItemConfig::CostType::Token;
        float BaseAmount = 0.f;
        float CostLevelMultiplier = 1.1f;

        /// ceil(base × multiplier^(level − 1)), in single precision as stored amounts have always been.
        int GetAmountForLevel(int level) const;

        void Fields(Record& record);
    };

    /// The asset name.
    std::string Name;
    std::string ItemName;
    std::string CategoryName;
    std::string DescriptionText;
    std::vector<EquipableItemFeature> SupportedFeatures;
    std::vector<LevelBasedFeatureValues> LevelBasedValues;
    std::vector<ItemRarityFeature> ItemRarityFeatures;
    std::vector<ItemCostEntry> Costs;

    /// Registers the config under `path` with the label that the item registry reads, named after the path's last part.
    static void Register(std::string path, EquipableItemConfig config);
    /// Null for an id that no config has.
    static EquipableItemConfig* GetFromName(std::string_view name);

    bool HasFeature(std::string_view key) const;
    /// Level -1 is the default value; a key without a level table also gives it. Empty when the item lacks the key.
    std::string GetFeatureValue(std::string_view key, int level) const;
    std::optional<std::string> GetFeatureDefaultValue(std::string_view key) const;
    std::optional<std::string> GetRarityFeatureDefaultValue(EquipmentRarity rarity) const;
    /// Whether a rarity up to `current` brings a feature of that key.
    bool HasRarityFeature(std::string_view key, EquipmentRarity current) const;
    /// "No Effect", and an error, for a rarity without an entry.
    std::string GetRarityFeatureDescription(EquipmentRarity rarity) const;

    /// The template named by "Template", loaded once; empty without one.
    Template<EquipableItemBehaviour> ItemTemplate() const;
    /// The animation set named by "AnimationOverride", loaded once; null without one.
    const AnimationSet* OverrideController() const;

    /// A new effect of the item's stat features at the state's level and rarity.
    std::shared_ptr<Effect> GetFeatureEffect(const EquipableItemState& state) const;

    void Fields(Record& record);

private:
    mutable std::optional<Template<EquipableItemBehaviour>> _cachedItemTemplate;
    mutable std::optional<const AnimationSet*> _cachedAnimationOverrideController;
};
ENUM_NAMES(EquipableItemConfig::CostType, Token, Currency, Resource, Ad)

} // namespace Drune

namespace Drune::ResourceSystem {

using EquipableItemConfigRef = TypedAssetReference<EquipableItemConfig>;

/// Which inventories pay the costs of one type: the first registered under the tag.
struct CostTypeToInventoryTagPair {
    EquipableItemConfig::CostType CostType = EquipableItemConfig::CostType::Token;
    std::string InventoryTag;
};

} // namespace Drune::ResourceSystem
