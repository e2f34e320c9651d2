/*
 * Answers what an item's config yields at a given level and rarity, and builds the stat effect
 * from it. Base features get their value from a level table if there is one, otherwise from their
 * default text; rarity features add up to the item's rarity. Values stay text until AddModifier
 * parses them, so one feature list can hold asset paths as well as numbers. The template and
 * animation lookups keep their results in the config.
 */
#include "framework/characters/EquipableItemConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Record.h"
#include "engine/core/Strings.h"
#include "framework/characters/EquipableItem.h"
#include "framework/characters/EquipableItemBehaviour.h"
#include "framework/characters/ItemSystem.h"
#include "framework/formulas/Parser.h"

#include <cmath>

namespace Drune {
namespace {

// GetFeatureEffect leaves out Default features before this point, so the fallback serves the types
// that are neither multiplier nor set.
Modifier::Type ModifierTypeOf(EquipableItemFeature::FeatureTypeEnum type) {
    switch (type) {
    case EquipableItemFeature::FeatureTypeEnum::MultiplierEffect: return Modifier::Type::Multiplier;
    case EquipableItemFeature::FeatureTypeEnum::SetEffect: return Modifier::Type::Set;
    default: return Modifier::Type::Fixed;
    }
}

/// A feature that is not a number changes nothing, and says so.
void AddModifier(Effect& effect, const std::string& statId, EquipableItemFeature::FeatureTypeEnum type,
                 const std::string& value, const std::string& configName) {
    const std::optional<double> amount = ParseDouble(value);
    if (!amount) {
        Log::Warning("[Items] {}: the value \"{}\" of {} is no number; it changes nothing.", configName, value, statId);
        return;
    }
    effect.modifiers.push_back(std::make_shared<Modifier>(Modifier{statId, *amount, ModifierTypeOf(type), {}}));
}

} // namespace

void EquipableItemFeature::Fields(Record& record) {
    record("FeatureKey", FeatureKey)("StringValue", StringValue)("FeatureType", FeatureType);
}

std::string LevelBasedFeatureValues::GetValueForLevel(int level) const {
    const std::vector<std::string> table = Split(LevelValues, ",");
    if (level >= 1 && level <= int(table.size()))
        return table[std::size_t(level - 1)];
    // Past the table, the last value is carried on one level at a time by appending the function's
    // text and evaluating the whole. With "10,20,30" and "*1.1", level 5 runs 30*1.1 = 33.000,
    // then 33.000*1.1 = 36.300. Each step builds on the text already rounded to three decimals.
    std::string value = table.empty() ? std::string() : table.back();
    for (int step = int(table.size()); step < level; ++step)
        value = ToText(float(Parser().ParseNumber(value + CalculationFunction).GetNumber()), "F3");
    return value;
}

void LevelBasedFeatureValues::Fields(Record& record) {
    record("FeatureKey", FeatureKey)("LevelValues", LevelValues)("CalculationFunction", CalculationFunction);
}

void EquipableItemConfig::ItemRarityFeature::Fields(Record& record) {
    record("Rarity", Rarity)("Description", Description)("Feature", Feature);
}

int EquipableItemConfig::ItemCostEntry::GetAmountForLevel(int level) const {
    // Level 1 has exponent 0 and costs the base amount. A base of 10 with a multiplier of 1.5
    // costs 10 * 2.25 = 22.5 at level 3, rounded up to 23.
    const float growth = std::pow(CostLevelMultiplier, float(level - 1));
    return int(std::ceil(BaseAmount * growth));
}

void EquipableItemConfig::ItemCostEntry::Fields(Record& record) {
    record("ConfigID", ConfigID)("CostType", CostType)("BaseAmount", BaseAmount);
    record("CostLevelMultiplier", CostLevelMultiplier);
}

void EquipableItemConfig::Register(std::string path, EquipableItemConfig config) {
    // A path without a slash is taken whole, since npos + 1 wraps to 0. The name must be set
    // before the lambda copies the config and before the path is moved away.
    config.Name = path.substr(path.rfind('/') + 1);
    Assets::Register<EquipableItemConfig>(std::move(path), [config] { return config; }, {std::string(Label)});
}

EquipableItemConfig* EquipableItemConfig::GetFromName(std::string_view name) {
    return ItemSystem::GetConfig(name);
}

bool EquipableItemConfig::HasFeature(std::string_view key) const {
    return std::ranges::any_of(SupportedFeatures, [&](const auto& feature) { return feature.FeatureKey == key; });
}

std::optional<std::string> EquipableItemConfig::GetFeatureDefaultValue(std::string_view key) const {
    for (const EquipableItemFeature& feature : SupportedFeatures)
        if (feature.FeatureKey == key)
            return feature.StringValue;
    // No value means the key is absent, which differs from a feature whose text is empty.
    return std::nullopt;
}

std::string EquipableItemConfig::GetFeatureValue(std::string_view key, int level) const {
    // Level -1 skips the tables and asks for the default. The search runs backwards, so the last
    // table with the key wins, whereas among the defaults the first match does.
    if (level != -1)
        for (auto entry = LevelBasedValues.rbegin(); entry != LevelBasedValues.rend(); ++entry)
            if (entry->FeatureKey == key)
                return entry->GetValueForLevel(level);
    return GetFeatureDefaultValue(key).value_or("");
}

std::optional<std::string> EquipableItemConfig::GetRarityFeatureDefaultValue(EquipmentRarity rarity) const {
    for (const ItemRarityFeature& entry : ItemRarityFeatures)
        if (entry.Rarity == rarity)
            return entry.Feature.StringValue;
    return std::nullopt;
}

// Rarities accumulate in the order of the enum: a feature of a lower rarity still counts at a
// higher one. The description lookup, by contrast, matches one rarity exactly.
bool EquipableItemConfig::HasRarityFeature(std::string_view key, EquipmentRarity current) const {
    return std::ranges::any_of(ItemRarityFeatures, [&](const ItemRarityFeature& entry) {
        return entry.Feature.FeatureKey == key && entry.Rarity <= current;
    });
}

std::string EquipableItemConfig::GetRarityFeatureDescription(EquipmentRarity rarity) const {
    for (const ItemRarityFeature& entry : ItemRarityFeatures)
        if (entry.Rarity == rarity)
            return entry.Description;
    Log::Error("Item Rarity Feature for rarity={} has not been set for Config{}", NameOf(rarity), Name);
    return "No Effect";
}

Template<EquipableItemBehaviour> EquipableItemConfig::ItemTemplate() const {
    // The cache records that the lookup has happened, not that it succeeded. A missing feature or
    // asset is stored as an empty template, so it is not searched for again, even if the asset is
    // registered later.
    if (!_cachedItemTemplate) {
        const std::optional<std::string> path = GetFeatureDefaultValue("Template");
        const Template<>* found = path ? Assets::Find<Template<>>(*path) : nullptr;
        _cachedItemTemplate = found ? Template<EquipableItemBehaviour>(*found) : Template<EquipableItemBehaviour>();
    }
    return *_cachedItemTemplate;
}

const AnimationSet* EquipableItemConfig::OverrideController() const {
    // A stored null counts as looked up too; callers get null for an item without an override.
    if (!_cachedAnimationOverrideController) {
        const std::optional<std::string> path = GetFeatureDefaultValue("AnimationOverride");
        _cachedAnimationOverrideController = path ? Assets::Find<AnimationSet>(*path) : nullptr;
    }
    return *_cachedAnimationOverrideController;
}

// The effect is a snapshot of the level and rarity passed in, so a later upgrade needs a new one.
// With a table of "10,20,30" for a stat, an item at level 2 contributes a modifier of 20.
std::shared_ptr<Effect> EquipableItemConfig::GetFeatureEffect(const EquipableItemState& state) const {
    auto effect = std::make_shared<Effect>();
    effect->name = Name;
    for (const EquipableItemFeature& feature : SupportedFeatures)
        if (feature.FeatureType != EquipableItemFeature::FeatureTypeEnum::Default)
            AddModifier(*effect, feature.FeatureKey, feature.FeatureType,
                        GetFeatureValue(feature.FeatureKey, state.Level), Name);
    // Rarity features take their fixed text, whatever the item's level.
    for (const ItemRarityFeature& entry : ItemRarityFeatures)
        if (entry.Rarity <= state.Rarity && entry.Feature.FeatureType != EquipableItemFeature::FeatureTypeEnum::Default)
            AddModifier(*effect, entry.Feature.FeatureKey, entry.Feature.FeatureType,
                        GetRarityFeatureDefaultValue(entry.Rarity).value_or(""), Name);
    return effect;
}

void EquipableItemConfig::Fields(Record& record) {
    record("ItemName", ItemName)("CategoryName", CategoryName)("DescriptionText", DescriptionText);
    record("SupportedFeatures", SupportedFeatures)("LevelBasedValues", LevelBasedValues);
    record("ItemRarityFeatures", ItemRarityFeatures)("Costs", Costs);
}

} // namespace Drune
