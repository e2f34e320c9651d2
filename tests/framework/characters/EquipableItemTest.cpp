/*
 * Items are defined by a config of costs, features and level values, and the tests follow those
 * numbers into upgrades, refunds and effects. An upgrade works out the costs of the current level,
 * finds an inventory for each cost type by its tag, and pays either everything or nothing. Refunds
 * walk the same costs backwards over the levels already paid. Configs can also be registered under
 * a name and looked up later.
 */
#include "framework/characters/EquipableItem.h"
#include "framework/characters/ItemSystem.h"
#include "framework/resources/ResourceFixture.h"

namespace Drune {
namespace {

using ResourceSystem::CostTypeToInventoryTagPair;
using ResourceSystem::InventoryModule;
using ResourceSystem::InventorySetup;
using CostType = EquipableItemConfig::CostType;
using Feature = EquipableItemFeature::FeatureTypeEnum;

/// A helmet whose next level costs Wood and Stone, paid by the inventories tagged "Tokens" and "Store".
class EquipableItemTest : public ResourceSystem::ResourceTest {
protected:
    EquipableItemTest() {
        _helmet.Name = "Helmet";
        _helmet.CategoryName = "Armour";
        // Each entry holds the resource, the cost type, the amount at level 1 and the growth per
        // level: Wood grows by a tenth, Stone stays at 4.
        _helmet.Costs = {{"Wood", CostType::Token, 10.f, 1.1f}, {"Stone", CostType::Resource, 4.f, 1.f}};
    }

    // The item points at the fixture's config and does not own it, so the config must outlive the
    // item.
    EquipableItem Helmet(int level = 1) { return EquipableItem(&_helmet, {"Helmet", level, EquipmentRarity::Normal}); }

    EquipableItemConfig _helmet;
    const std::vector<CostTypeToInventoryTagPair> _pairs{{CostType::Token, "Tokens"}, {CostType::Resource, "Store"}};
};

TEST_F(EquipableItemTest, LevelValuesComeFromTheTableThenFromTheFormula) {
    // Levels inside the table return its text unchanged, with blanks kept and an empty entry after
    // a trailing comma counting as a value. Beyond it the formula is applied once per extra level
    // to the last value: 12 * 1.5 = 18, then 18 * 1.5 = 27, written with three decimals. Without a
    // formula the last value repeats.
    struct Case {
        const char* values;
        const char* formula;
        int level;
        const char* expected;
    } cases[] = {
        {"10,12", "* 1.5", 2, "12"}, {"10,12", "* 1.5", 3, "18.000"}, {"10,12", "* 1.5", 4, "27.000"},
        {"10,12", "", 2, "12"},      {"10,12", "", 3, "12.000"},      {"10,12,", "+ 1", 3, ""},
        {" 7 ,8", "", 1, " 7 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ((LevelBasedFeatureValues{"Damage", c.values, c.formula}.GetValueForLevel(c.level)), c.expected)
            << c.values << " " << c.formula << " at " << c.level;

    EquipableItemConfig sword;
    sword.SupportedFeatures = {{"Damage", "5", Feature::FixedEffect}};
    // Of two entries for one feature the later wins, so level 2 gives 9 and not 2.
    sword.LevelBasedValues = {{"Damage", "1,2", ""}, {"Damage", "8,9", ""}};
    EXPECT_EQ(sword.GetFeatureValue("Damage", 2), "9");
    // A level of -1 bypasses the table and gives the feature's own value.
    EXPECT_EQ(sword.GetFeatureValue("Damage", -1), "5");
}

TEST_F(EquipableItemTest, CostsGrowInSinglePrecision) {
    // Amounts are rounded up: 12.1 becomes 13 and 13.31 becomes 14. In single precision 10 * 1.1
    // is exactly 11, while in double precision the same 1.1f gives slightly more, and level 2
    // would cost 12.
    const EquipableItemConfig::ItemCostEntry cost{"Wood", CostType::Token, 10.f, 1.1f};
    EXPECT_EQ((std::vector{cost.GetAmountForLevel(1), cost.GetAmountForLevel(2), cost.GetAmountForLevel(3),
                           cost.GetAmountForLevel(4)}),
              (std::vector{10, 11, 13, 14}));
}

TEST_F(EquipableItemTest, AnEffectHoldsTheStatFeaturesAndTheRaritiesUpToTheItemsOwn) {
    EquipableItemConfig ring;
    ring.Name = "Ring";
    // Features of the Default type, such as these two, describe the item and add no modifier.
    ring.SupportedFeatures = {{"Attachment", "Hand", Feature::Default},
                              {"ToolType", "Axe", Feature::Default},
                              {"MaxHP", "20", Feature::FixedEffect}};
    // The value for the item's level replaces the feature's own 20, so at level 2 the modifier is
    // 30.
    ring.LevelBasedValues = {{"MaxHP", "20,30", ""}};
    ring.ItemRarityFeatures = {{EquipmentRarity::Great, "", {"Speed", "1.5", Feature::MultiplierEffect}},
                               {EquipmentRarity::Normal, "", {"Damage", "3", Feature::SetEffect}},
                               {EquipmentRarity::Epic, "", {"Range", "9", Feature::FixedEffect}},
                               {EquipmentRarity::Great, "", {"Reload", "7", Feature::FixedEffect}}};
    // A Rare item takes the features of Normal and Great but not of Epic. They follow the stat
    // features in the order of the list, not by rarity.
    const std::shared_ptr<Effect> effect = ring.GetFeatureEffect({"Ring", 2, EquipmentRarity::Rare});
    std::vector<std::string> modifiers;
    for (const auto& modifier : effect->modifiers)
        modifiers.push_back(fmt::format("{} {} {}", modifier->statId, NameOf(modifier->type), modifier->amount));
    // Both entries for Great take its first value.
    EXPECT_EQ(modifiers,
              (std::vector<std::string>{"MaxHP Fixed 30", "Speed Multiplier 1.5", "Damage Set 3", "Reload Fixed 1.5"}));

    EXPECT_EQ(ring.GetRarityFeatureDescription(EquipmentRarity::Divine), "No Effect");
    EXPECT_TRUE(TakeError("Item Rarity Feature for rarity=Divine has not been set for ConfigRing"));
}

TEST_F(EquipableItemTest, AnUpgradeIsPaidWholeOrNotAtAll) {
    InventoryModule& tokens = NewInventory({.tags = {"Tokens"}, .entries = {{Wood(), 30}}});
    InventoryModule& store = NewInventory({.tags = {"Store"}, .entries = {{Stone(), 10}}});
    EquipableItem helmet = Helmet();
    // Level 1 costs 10 Wood and 4 Stone, which leaves 20 of 30 and 6 of 10.
    EXPECT_TRUE(helmet.UpgradeItem(_pairs));
    EXPECT_EQ(helmet.State.Level, 2);
    EXPECT_EQ(Stack(tokens), "Wood 20");
    EXPECT_EQ(Stack(store), "Stone 6");

    // The next upgrade costs 11 Wood and 4 Stone. Each case blocks just one part of it, so a
    // payment made before all parts were checked would show in the other inventory.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<CostTypeToInventoryTagPair> pairs;
    } cases[] = {
        {"too little of one resource", [&] { store.RemoveFromInventory(Stone(), 7); }, _pairs},
        {"a locked inventory", [&] { tokens.outputLock = true; }, _pairs},
        {"no inventory for a cost type", [] {}, {{CostType::Token, "Tokens"}}},
        {"no inventory under the tag", [] {}, {{CostType::Token, "Tokens"}, {CostType::Resource, "Nobody"}}},
    };
    for (const Case& c : cases) {
        // Stone and the lock are restored each time, so a case does not inherit the obstacle of
        // the one before.
        store.Clear();
        store.AddToInventory(Stone(), 10);
        tokens.outputLock = false;
        c.arrange();
        // Taken after the arrangement, since the first case removes 7 Stone itself and leaves 3,
        // one short of the cost.
        const std::string before = Stack(tokens) + " / " + Stack(store);
        EXPECT_FALSE(helmet.UpgradeItem(c.pairs)) << c.name;
        EXPECT_EQ(helmet.State.Level, 2) << c.name;
        EXPECT_EQ(Stack(tokens) + " / " + Stack(store), before) << c.name;
    }
}

TEST_F(EquipableItemTest, CostsOfOneResourceAreSummedBeforeTheyArePaid) {
    // Either cost alone fits into 15 Wood, but together they need 20. Checking them one by one
    // would accept the upgrade and run short.
    _helmet.Costs = {{"Wood", CostType::Token, 10.f, 1.f}, {"Wood", CostType::Token, 10.f, 1.f}};
    InventoryModule& tokens = NewInventory({.tags = {"Tokens"}, .entries = {{Wood(), 15}}});
    EquipableItem helmet = Helmet();
    EXPECT_FALSE(helmet.UpgradeItem(_pairs));
    EXPECT_EQ(Stack(tokens), "Wood 15");

    ResourceAmounts given{{&Wood(), 25}};
    // The payment is taken out of the map that is passed in: 25 less 20 leaves 5, too little for
    // the next level, so the second call changes nothing.
    EXPECT_TRUE(helmet.UpgradeItemWithoutInventory(given));
    EXPECT_EQ(given[&Wood()], 5);
    EXPECT_FALSE(helmet.UpgradeItemWithoutInventory(given));
    EXPECT_EQ(helmet.State.Level, 2);
}

TEST_F(EquipableItemTest, RefundsGiveEachResourceBackOnceAndResetsReportWhatWasTaken) {
    _helmet.Costs.push_back({"Wood", CostType::Token, 1.f, 1.f});
    InventoryModule& tokens = NewInventory({.tags = {"Tokens"}});
    InventoryModule& store = NewInventory({.capacity = "5", .tags = {"Store"}});
    // An item at level 3 has paid for levels 1 and 2, so Stone comes to 4 + 4 = 8 and Wood sums
    // both of its entries for both levels.
    EquipableItem helmet = Helmet(3);
    const ResourceAmounts refunds = helmet.GetAllRefunds();
    EXPECT_EQ(refunds, (ResourceAmounts{{&Wood(), 10 + 11 + 1 + 1}, {&Stone(), 8}}));

    helmet.RefundResources(_pairs, refunds);
    EXPECT_EQ(Stack(tokens), "Wood 23");
    // The 8 Stone arrive as one amount, and a store with room for 5 takes none of it instead of a
    // part.
    EXPECT_EQ(Stack(store), "");

    tokens.Clear();
    // The store takes the Stone of level 1 and has no room for that of level 2.
    EXPECT_EQ(helmet.ResetItem(_pairs), (ResourceAmounts{{&Wood(), 23}, {&Stone(), 4}}));
    EXPECT_EQ(Stack(tokens), "Wood 23");
    EXPECT_EQ(Stack(store), "Stone 4");
    // The level drops to 1 even though some Stone found no room; the returned amounts tell the
    // caller what was really handed back.
    EXPECT_EQ(helmet.State.Level, 1);
}

TEST_F(EquipableItemTest, TheRegistryKeepsTheFirstConfigOfAName) {
    EquipableItemConfig first;
    first.ItemName = "First";
    EquipableItemConfig second;
    second.ItemName = "Second";
    // The last part of the path becomes the config's name, so both paths register a Blade and the
    // second is ignored.
    EquipableItemConfig::Register("Items/A/Blade", first);
    EquipableItemConfig::Register("Items/B/Blade", second);
    ASSERT_NE(ItemSystem::GetConfig("Blade"), nullptr);
    EXPECT_EQ(ItemSystem::GetConfig("Blade")->ItemName, "First");
    EXPECT_EQ(EquipableItemConfig::GetFromName("Blade")->Name, "Blade");
    // An unknown name gives null, so callers have to check before using the config.
    EXPECT_EQ(ItemSystem::GetConfig("Shield"), nullptr);
}

} // namespace
} // namespace Drune
