/*
 * Covers how equipment state is stored, repaired on loading and changed by merges, and how the
 * item table and its stats are read. Load puts a text into the store and loads it against the item
 * tables. States written by hand go through ToJson and Load first, so a merge works on a completed
 * list with an entry for each known item and rarity.
 */
#include "engine/assets/Content.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/equipment/RarityStatTable.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/equipment/StoredEquipment.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>
#include <typeindex>

namespace Kitbag {
namespace {

using State = DruneEquipableItemModuleState;

class EquipmentStateTest : public EngineTest {
protected:
    // Load and the merges ask for the item tables, so these are registered before the test body
    // runs.
    EquipmentStateTest() { EquipmentTables::Register(); }

    static State Load(std::string_view text) {
        Store::SetString(State::StoreKey, text);
        State state;
        state.LoadInventoryState(EquipmentTables::Items());
        return state;
    }
};

TEST_F(EquipmentStateTest, IsStoredAsCompactJson) {
    State{{{"turret", 2}}, {{"Saw", 1, 3}}, {{"Saw", 1}}}.SaveInventoryState();
    // The key is spelled out instead of taken from StoreKey, so that a renamed key or field fails
    // here. With such a change, states saved earlier would no longer be found or read.
    EXPECT_EQ(Store::GetString("DruneEquipableItemInventoryState"),
              R"({"CategoryStates":[{"CategoryID":"turret","CurrentLevel":2}],)"
              R"("InventoryEntries":[{"ItemConfigID":"Saw","RarityIndex":1,"Amount":3}],)"
              R"("EquippedItems":[{"ItemConfigID":"Saw","RarityIndex":1}]})");
}

TEST_F(EquipmentStateTest, EmptyOrUnreadableTextGivesTheDefaultAndIsNotOverwritten) {
    // The texts are nothing at all, broken JSON, a root of the wrong type, and a good root with a
    // value of the wrong type deep inside.
    for (const char* text :
         {"", "{broken", "[1]", R"({"EquippedItems":[{"ItemConfigID":"Saw"},{"RarityIndex":"x"}]})"}) {
        State state = Load(text);
        // The default state has an entry for each of 14 items in each of 5 rarities, 70 in all.
        EXPECT_EQ(state.InventoryEntries.size(), 14u * 5u) << text;
        EXPECT_EQ(state.FindCategory("walls")->CurrentLevel, 1);
        EXPECT_EQ(state.EquippedItems, Kinds{});
        // The original text stays under its key and can also be read under the "-unreadable" key,
        // so a failed load loses nothing.
        EXPECT_EQ(Store::GetString(State::StoreKey), text);
        EXPECT_EQ(Store::GetString(std::string(State::StoreKey) + "-unreadable"), text);
    }
    // Four texts are loaded but only three reported, because an empty text simply means that
    // nothing has been saved.
    EXPECT_EQ(CountLogged("unreadable"), 3);
}

TEST_F(EquipmentStateTest, AnOddStateIsCompletedAndClampedAndKeepsUnknownItems) {
    State state =
        Load(ToJson(State{{{"turret", 4000}, {"walls", -1}}, {{"Catapult", 0, 2}, {"Saw", 0, -3}}, {{"Catapult", 0}}}));
    // The 70 known entries are completed, and the unknown Catapult is kept as one more instead of
    // being dropped. Levels are clamped to 1 to 50, and a negative amount becomes 0.
    EXPECT_EQ(state.InventoryEntries.size(), 14u * 5u + 1u);
    EXPECT_EQ(state.FindEntry("Catapult", 0)->Amount, 2);
    EXPECT_EQ(state.EquippedItems, (Kinds{{"Catapult", 0}}));
    EXPECT_EQ(state.FindEntry("Saw", 0)->Amount, 0);
    EXPECT_EQ(state.FindCategory("turret")->CurrentLevel, 50);
    EXPECT_EQ(state.FindCategory("walls")->CurrentLevel, 1);
    // Loading a repaired state again must change nothing further.
    EXPECT_EQ(ToJson(Load(ToJson(state))), ToJson(state));
}

TEST_F(EquipmentStateTest, AMergeUnequipsOnlyWhenItTakesTheLastCopy) {
    State state = Load(ToJson(State{{}, {{"Saw", 0, 6}}, {{"Saw", 0}}}));
    // The first merge takes 3 of 6 copies, so the equipped kind is still owned. The second takes
    // the rest, which ends the equipping and brings Saw_1 to two.
    EXPECT_TRUE(state.TryMerge({"Saw", 0}, EquipmentTables::Items()));
    EXPECT_EQ(state.EquippedItems.size(), 1u);
    EXPECT_TRUE(state.TryMerge({"Saw", 0}, EquipmentTables::Items()));
    EXPECT_EQ(state.EquippedItems, Kinds{});
    EXPECT_EQ(state.FindEntry("Saw", 1)->Amount, 2);
}

TEST_F(EquipmentStateTest, ARefusedMergeChangesNothing) {
    State state = Load(ToJson(State{{}, {{"Saw", 0, 2}, {"Saw", 4, 3}}, {{"Saw", 4}}}));
    const std::string before = ToJson(state);
    EXPECT_FALSE(state.TryMerge({"Saw", 0}, EquipmentTables::Items()));
    EXPECT_TRUE(TakeError("Amount less than 0"));
    // Three copies would pay for this merge, but nothing lies above rarity 4. The refusal must
    // come before any copy is taken, which the last comparison proves.
    EXPECT_FALSE(state.TryMerge({"Saw", 4}, EquipmentTables::Items()));
    EXPECT_TRUE(TakeError("Upgraded item entry is null"));
    EXPECT_EQ(ToJson(state), before);
}

TEST_F(EquipmentStateTest, TheItemsUseAllElevenBonusesAndCannotStopTheSpawnTimer) {
    std::set<std::type_index> classes;
    for (const DruneEquipableItemConfig& item : EquipmentTables::Items().AllItemConfigs)
        for (const auto& [rarity, stat] : item.RarityStats) {
            // typeid of the dereferenced stat gives its dynamic class, so the set counts kinds of
            // bonus and not items.
            classes.insert(typeid(*stat));
            stat->ApplyStat();
        }
    EXPECT_EQ(classes.size(), 11u);
    // All rarities of all items have been applied by now, far more than one item for each
    // category, and the multiplier must still be below 1.
    EXPECT_LT(QXSoldierSpawnRateRarityStat::SpawnRateMultiplierValue(), 1.f);
}

TEST_F(EquipmentStateTest, PercentagesAreDescribedWithoutFloatNoise) {
    QXSoldierHPRarityStat health;
    // This is 12.5 percent and is printed without its fraction. The two default stats show 5 and
    // 10, although 0.05 and 0.1 have no exact float value.
    health.HPIncreaseMultiplier = 0.125f;
    EXPECT_EQ(health.GetDescription(), "Soldier HP +12%");
    EXPECT_EQ(QXSoldierDamageRarityStat().GetDescription(), "Soldier Damage +5%");
    EXPECT_EQ(DruneHitpointBuffEquipableItemRarityStat().GetDescription(), "Hitpoint +10%");
}

TEST_F(EquipmentStateTest, ABrokenItemTableNamesTheFileAndThePlace) {
    std::string table = Content::ReadText("kitbag/equipment/items.json");
    // Only the first "Damage3" is changed, which is why the error points to item 0. If the table
    // no longer held that name, replace would throw on the npos that find returns.
    WriteContent("kitbag/equipment/items.json", table.replace(table.find("Damage3"), 7, "Damage4"));
    EXPECT_THAT(EquipmentTables::Items, testing::ThrowsMessage<RecordError>(testing::HasSubstr(
                                            R"(items.json: AllItemConfigs[0]: unknown rarity stat "Damage4")")));
}

} // namespace
} // namespace Kitbag
