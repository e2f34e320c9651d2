/*
 * Pins down how an inventory keeps its entries as a stack, limits them by capacity, refuses
 * requests, reports changes, saves itself and drops items into the world. Most tests build
 * inventories with NewInventory, act on them and compare the whole stack as text, so order and
 * merging are checked along with amounts. The storing tests depend on a named inventory using its
 * name plus ":AllResources" as the store key. Refusals are checked as all or nothing: the call
 * returns false, both stacks stay as they were and no event is raised.
 */
#include "ResourceFixture.h"
#include "engine/core/Record.h"
#include "engine/physics/WalkableArea.h"
#include "engine/store/Store.h"
#include "framework/resources/CollectibleResource.h"

#include <limits>

namespace Drune::ResourceSystem {
namespace {

using InventoryModuleTest = ResourceTest;

// One InventoryChanged event as a listener heard it. The resource is kept by name, so the
// defaulted comparison can match whole lists of events without comparing configs.
struct Change {
    InventoryModule* source;
    InventoryModule* destination;
    std::string resource;
    int amount;

    bool operator==(const Change&) const = default;
};

TEST_F(InventoryModuleTest, AdditionsMergeOnlyIntoTheNewestEntryAndRemovalsTakeFromTheNewest) {
    InventoryModule& inventory = NewInventory();
    inventory.AddToInventory(Wood(), 3);
    inventory.AddToInventory(Stone(), 2);
    // Stone lies on top by now, so this wood starts a third entry instead of joining the first.
    // The next wood finds wood on top and merges.
    inventory.AddToInventory(Wood(), 4);
    EXPECT_EQ(Stack(inventory), "Wood 3, Stone 2, Wood 4");
    inventory.AddToInventory(Wood(), 1);
    EXPECT_EQ(Stack(inventory), "Wood 3, Stone 2, Wood 5");

    // Only 8 wood are held, 3 and 5, so asking for 9 fails and takes nothing.
    EXPECT_FALSE(inventory.RemoveFromInventory(Wood(), 9));
    // The newest wood entry gives all its 5 and disappears, then the oldest gives 1 and keeps 2.
    // The stone between them is passed over.
    EXPECT_TRUE(inventory.RemoveFromInventory(Wood(), 6));
    EXPECT_EQ(Stack(inventory), "Wood 2, Stone 2");
    EXPECT_EQ(inventory.GetAmount(Wood()), 2);
    EXPECT_EQ(inventory.OccupiedCapacity(), 4);
    EXPECT_TRUE(inventory.RemoveFromInventory(Wood(), 2));
    EXPECT_EQ(Stack(inventory), "Stone 2");
    EXPECT_EQ(inventory.GetFirstEntry(), &Stone());
    inventory.Clear();
    EXPECT_EQ(inventory.GetFirstEntry(), nullptr);
    EXPECT_EQ(inventory.GetLastEntry(), nullptr);
}

TEST_F(InventoryModuleTest, CapacitiesRoundHalvesToEvenAndAResourceOfItsOwnIgnoresTheGlobalOne) {
    const struct {
        std::string formula;
        int capacity;
        // With one stone held, 2.5 rounds to 2 and leaves 1, and 3.5 rounds to 4 and leaves 3. A
        // capacity of -1 means no limit and reports the largest int. Zero is a real limit, so the
        // stone already held puts it at -1.
        int available;
    } cases[] = {{"2.5", 2, 1}, {"3.5", 4, 3}, {"-1", -1, std::numeric_limits<int>::max()}, {"0", 0, -1}};
    for (const auto& [formula, capacity, available] : cases) {
        // Starts without a limit so that the stone gets in before the formula under test applies,
        // even for the capacity of 0.
        InventoryModule& inventory = NewInventory({.capacity = "-1"});
        inventory.AddToInventory(Stone(), 1);
        inventory.data.GlobalCapacity._formula = formula;
        // The formula is written past SetGlobalCapacity, so both its own cached value and the
        // caches of the module have to be marked stale. Otherwise the old capacity would still be
        // read.
        inventory.data.GlobalCapacity.SetDirty();
        inventory.MarkAllCachesDirty();
        EXPECT_EQ(inventory.Capacity(), capacity) << formula;
        EXPECT_EQ(inventory.AvailableCapacity(), available) << formula;
    }

    InventoryModule& inventory = NewInventory({.capacity = "3"});
    // Wood now answers to its own limit of 5 although the global one is 3. It still takes up
    // global room, which leaves 3 - 5 = -2 and turns stone away.
    inventory.SetResourceCapacity("Wood", 5);
    EXPECT_TRUE(inventory.AddToInventory(Wood(), 5));
    EXPECT_FALSE(inventory.AddToInventory(Wood(), 1));
    EXPECT_EQ(inventory.AvailableCapacity(), -2);
    EXPECT_FALSE(inventory.AddToInventory(Stone(), 1));
    // Lowering a limit below what is held throws nothing out; the five wood stay and the room
    // reads 2 - 5 = -3.
    inventory.SetResourceCapacity("Wood", 2);
    EXPECT_EQ(inventory.ResourceAvailableCapacity(Wood()), -3);
    // Ten minus the five wood leaves exactly the five places that the stone needs.
    inventory.SetGlobalCapacity(10);
    EXPECT_TRUE(inventory.AddToInventory(Stone(), 5));
}

TEST_F(InventoryModuleTest, ARefusalChangesNothingAndRaisesNothing) {
    // The config can be looked up, but NewInventory allows just wood and stone, so an inventory
    // must refuse it.
    const ResourceConfig& unknown = ResourceSystem::GetConfig("UpgradeToken");
    const struct {
        std::string_view what;
        // Each attempt may first set a lock or a capacity. The comma operator then makes the
        // result of the last call the one that is returned.
        std::function<bool(InventoryModule&, InventoryModule&)> attempt;
    } cases[] = {
        {"locked input", [](auto&, auto& to) { return to.inputLock = true, to.AddToInventory(Wood(), 1); }},
        {"locked output", [](auto& from, auto& to) { return from.outputLock = true, from.TransferTo(Wood(), to, 1); }},
        {"full", [](auto& from, auto& to) { return to.SetGlobalCapacity(1), from.TransferTo(Wood(), to, 2); }},
        {"not held", [](auto& from, auto& to) { return from.TransferTo(Wood(), to, 4); }},
        {"not allowed", [&](auto&, auto& to) { return to.AddToInventory(unknown, 1); }},
        {"not allowed, dry", [&](auto&, auto& to) { return to.AddToInventory(unknown, 1, true, true); }},
        {"removing what is not allowed", [&](auto& from, auto&) { return from.RemoveFromInventory(unknown, 1); }},
        {"nothing", [](auto& from, auto& to) { return from.TransferTo(Wood(), to, 0); }},
        {"less than nothing", [](auto& from, auto& to) { return from.TransferTo(Wood(), to, -2); }},
        {"adding less than nothing", [](auto&, auto& to) { return to.AddToInventory(Wood(), -2); }},
    };
    for (const auto& [what, attempt] : cases) {
        // Every case gets a fresh pair, so a lock or capacity set by one attempt cannot decide the
        // next. The amounts matter: the one stone fills a capacity of 1, and three wood cannot
        // supply 4.
        InventoryModule& from = NewInventory({.entries = {{Wood(), 3}}});
        InventoryModule& to = NewInventory({.entries = {{Stone(), 1}}});
        int events = 0;
        // Subscribed after the inventories are built, so their authored entries cannot count as
        // events.
        from.InventoryChanged.Subscribe(nullptr, [&](auto*, auto*, const ResourceConfig&, int) { ++events; });
        to.InventoryChanged.Subscribe(nullptr, [&](auto*, auto*, const ResourceConfig&, int) { ++events; });
        EXPECT_FALSE(attempt(from, to)) << what;
        EXPECT_EQ(Stack(from), "Wood 3") << what;
        EXPECT_EQ(Stack(to), "Stone 1") << what;
        EXPECT_EQ(events, 0) << what;
    }
}

TEST_F(InventoryModuleTest, ATransferIsHeardOnBothSidesAndBothSave) {
    InventoryModule& from = NewInventory({.name = "Chest", .entries = {{Wood(), 3}}});
    InventoryModule& to = NewInventory({.name = "Pack"});
    std::vector<Change> heard;
    // One listener hears both sides. A transfer therefore arrives twice, each time with the same
    // source, destination and amount rather than as a loss and a gain.
    for (InventoryModule* side : {&from, &to})
        side->InventoryChanged.Subscribe(nullptr, [&](auto* source, auto* destination, const ResourceConfig& r, int n) {
            heard.push_back({source, destination, r.Name, n});
        });
    EXPECT_TRUE(from.TransferTo(Wood(), to, 2));
    EXPECT_EQ(heard, (std::vector<Change>{{&from, &to, "Wood", 2}, {&from, &to, "Wood", 2}}));
    EXPECT_EQ(Store::GetString("Chest:AllResources"), R"([{"ResourceConfigID":"Wood","Amount":1}])");
    EXPECT_EQ(Store::GetString("Pack:AllResources"), R"([{"ResourceConfigID":"Wood","Amount":2}])");
    // With both trailing flags set the removal still succeeds but raises no event, so the list
    // stays at two.
    EXPECT_TRUE(from.RemoveFromInventory(Wood(), 1, true, true));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(InventoryModuleTest, AmountsStopAtTheLargestInteger) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Two entries of Most - 1 would overflow an int when added up, so the totals have to stop at
    // Most instead of wrapping to a negative number.
    InventoryModule& inventory = NewInventory({.entries = {{Wood(), Most - 1}, {Stone(), 1}, {Wood(), Most - 1}}});
    EXPECT_EQ(inventory.GetAmount(Wood()), Most);
    EXPECT_EQ(inventory.OccupiedCapacity(), Most);
    // The newest entry has room for just 1 more. The call still reports success, and the entry
    // stops at Most.
    EXPECT_TRUE(inventory.AddToInventory(Wood(), 5));
    EXPECT_EQ(inventory.data.AllResources.back().Amount, Most);
}

TEST_F(InventoryModuleTest, AStoredInventoryWritesItsAuthoredEntriesWhenNothingIsStoredAndReadsThemBack) {
    NewInventory({.name = "Chest", .entries = {{Wood(), 3}, {Stone(), 2}}});
    EXPECT_EQ(Store::GetString("Chest:AllResources"),
              R"([{"ResourceConfigID":"Wood","Amount":3},{"ResourceConfigID":"Stone","Amount":2}])");
    // The frames let the store commit. Closing and reopening it then makes the next inventory read
    // what reached the folder.
    RunFrames();
    Store::Close();
    Store::Open(_host.DataFolder());
    // Stored entries win over authored ones: the 9 wood given here are ignored.
    InventoryModule& again = NewInventory({.name = "Chest", .entries = {{Wood(), 9}}});
    EXPECT_EQ(Stack(again), "Wood 3, Stone 2");
    EXPECT_EQ(again.GetAmount(Stone()), 2);
}

// Whatever cannot be used is kept aside, and the rest is written back so that the next launch reads it cleanly.
TEST_F(InventoryModuleTest, ADamagedStoredRecordKeepsItsTextAsideAndWhatCanBeUsedCounts) {
    // The first four texts cannot be read as a list of entries: one is cut off, one is a lone
    // object, one has a word for an amount and one an amount too large for an int. There the
    // authored stone stands. In the last two the list is readable, so only the entry with an
    // unknown resource or a negative amount is dropped, and the rest replaces the authored stone.
    const struct {
        std::string stored;
        std::string stack;
    } cases[] = {
        {"[{\"ResourceConfigID\":\"Wood\",", "Stone 1"},
        {R"({"ResourceConfigID":"Wood","Amount":3})", "Stone 1"},
        {R"([{"ResourceConfigID":"Wood","Amount":"many"}])", "Stone 1"},
        {R"([{"ResourceConfigID":"Wood","Amount":99999999999}])", "Stone 1"},
        {R"([{"ResourceConfigID":"Gold","Amount":4},{"ResourceConfigID":"Wood","Amount":3}])", "Wood 3"},
        {R"([{"ResourceConfigID":"Wood","Amount":-3},{"ResourceConfigID":"Stone","Amount":2}])", "Stone 2"},
    };
    for (const auto& [stored, stack] : cases) {
        // All cases use the name "Chest", so the record and the copy set aside by the previous
        // case have to go first.
        Store::DeleteAll();
        Store::SetString("Chest:AllResources", stored);
        const int warnings = CountLogged("[Inventory]");
        InventoryModule& inventory = NewInventory({.name = "Chest", .entries = {{Stone(), 1}}});
        EXPECT_EQ(Stack(inventory), stack) << stored;
        EXPECT_EQ(CountLogged("[Inventory]"), warnings + 1) << stored;
        EXPECT_EQ(Store::GetString("Chest:AllResources-unreadable"), stored);
        // The record now holds what is in use, which is why the reload below gives the same stack
        // without a second warning.
        EXPECT_EQ(Store::GetString("Chest:AllResources"), ToJson(inventory.data.AllResources));
        inventory.ReloadData();
        EXPECT_EQ(Stack(inventory), stack) << stored;
        EXPECT_EQ(CountLogged("[Inventory]"), warnings + 1) << stored;
    }
}

TEST_F(InventoryModuleTest, ADropThrowsOneCollectibleAUnitOntoWalkableGround) {
    InventoryModule& inventory = NewInventory({.entries = {{Wood(), 3}}});
    InventoryModule& pack = NewInventory({.tags = {"PlayerResourceInventory"}});
    // Four are asked for and three held, so nothing is thrown at all, not even the three.
    inventory.DropItem(Wood(), 1.f, 2.f, 0.5f, 1.f, 4);
    EXPECT_TRUE(Scenes::FindAll<CollectibleResource>().empty());
    EXPECT_EQ(inventory.GetAmount(Wood()), 3);

    inventory.Object().SetPosition({5.f, 0.f, 5.f});
    // Thrown before any ground exists, so these two units have nowhere to scatter. The third is
    // thrown after the ground is added, and the checks by index below rely on this order.
    inventory.DropItem(Wood(), 1.f, 2.f, 0.5f, 1.f, 2);
    EXPECT_EQ(inventory.GetAmount(Wood()), 1);
    NewObject("Ground").Add<WalkableArea>(Vec2(100.f, 100.f));
    inventory.DropItem(Wood(), 1.f, 2.f, 0.5f, 1.f, 1);
    const std::vector<CollectibleResource*> units = Scenes::FindAll<CollectibleResource>();
    ASSERT_EQ(units.size(), 3u);
    for (const CollectibleResource* unit : units) {
        EXPECT_EQ(unit->Resource(), &Wood());
        // The pack is found through its tag; nothing hands it to the dropping inventory.
        EXPECT_EQ(unit->TargetInventory(), &pack);
        // The trigger stays off while a unit is in the air and comes on once it has landed, as
        // checked after the flight.
        EXPECT_FALSE(unit->_trigger->IsEnabled());
    }
    RunSeconds(0.6f);
    // Without ground in reach a unit comes down where it stands; on the ground it lands within the ring.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(glm::distance(units[i]->Object().Position(), Vec3(5.f, 0.5f, 5.f)), 0.f, 1e-4f);
    const float spread = glm::distance(units[2]->Object().Position(), Vec3(5.f, 0.5f, 5.f));
    // The ring runs from 1 to 2 around the landing point, the first two numbers given to DropItem;
    // the small margin absorbs float rounding.
    EXPECT_GE(spread, 1.f - 1e-4f);
    EXPECT_LE(spread, 2.f + 1e-4f);
    for (const CollectibleResource* unit : units)
        EXPECT_TRUE(unit->_trigger->IsEnabled());
}

} // namespace
} // namespace Drune::ResourceSystem
