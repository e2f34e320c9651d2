/*
 * Covers the registry that finds resource configs by name and inventories by tag. The cases show
 * what repeated names, repeated registration and repeated tags lead to, and when an inventory
 * leaves the registry.
 */
#include "ResourceFixture.h"

namespace Drune::ResourceSystem {
namespace {

using ResourceSystemTest = ResourceTest;

TEST_F(ResourceSystemTest, OfTwoResourcesWithOneNameTheFirstRegisteredCounts) {
    ResourceConfig first;
    first.Title = "First";
    ResourceConfig second;
    second.Title = "Second";
    ResourceConfig::Register("Forest/Wood2", first);
    // Both paths end in the same name, so the later one does not replace the first.
    ResourceConfig::Register("Mine/Wood2", second);
    EXPECT_EQ(ResourceSystem::GetConfig("Wood2").Title, "First");
    EXPECT_EQ(ResourceSystem::FindConfig("Nothing"), nullptr);
    // FindConfig answers an unknown name with null, while GetConfig throws, so only the former
    // suits a name that may not exist.
    EXPECT_THROW(ResourceSystem::GetConfig("Nothing"), std::out_of_range);
}

TEST_F(ResourceSystemTest, InventoriesJoinOnceAndAreFoundByTagInTheOrderInWhichTheyJoined) {
    std::vector<InventoryModule*> added;
    ResourceSystem::InventoryAdded.Subscribe(nullptr, [&](InventoryModule& inventory) { added.push_back(&inventory); });
    InventoryModule& first = NewInventory({.tags = {"Player", ""}});
    InventoryModule& second = NewInventory({.tags = {"Chest", "Player"}});
    // It joined when it was built, so this raises no second event and adds no second entry.
    ResourceSystem::RegisterInventoryModule(first);
    EXPECT_EQ(added, (std::vector{&first, &second}));
    EXPECT_EQ(ResourceSystem::GetInventoriesByTag("Player"), (std::vector{&first, &second}));
    // An empty tag finds nothing, although the first inventory carries one.
    EXPECT_TRUE(ResourceSystem::GetInventoriesByTag("").empty());
    EXPECT_TRUE(ResourceSystem::GetInventoriesByTag("Nobody").empty());
    // Results follow the order of the tags asked for and are not merged, so the second inventory,
    // which has both tags, appears twice.
    EXPECT_EQ(ResourceSystem::GetInventoriesByTags({"Chest", "Player"}), (std::vector{&second, &first, &second}));
}

TEST_F(ResourceSystemTest, ClearKeepsOnlyGlobalInventoriesAndDestroyedOnesLeaveAtTheEndOfTheFrame) {
    int resets = 0;
    ResourceSystem::ResourceSystemReset.Subscribe(nullptr, [&] { ++resets; });
    InventoryModule& wallet = NewInventory({.tags = {"PlayerGlobalInventory"}});
    // Both inventories carry the same tag, so only this flag decides which of them Clear keeps.
    wallet.globalInventory = true;
    InventoryModule& chest = NewInventory({.tags = {"PlayerGlobalInventory"}});
    ResourceSystem::Clear();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ResourceSystem::GetInventoriesByTag("PlayerGlobalInventory"), (std::vector{&wallet}));
    // Clear took the chest out of the registry but did not destroy it, so it can join again.
    ResourceSystem::RegisterInventoryModule(chest);

    Destroy(wallet.Object());
    // Destroying takes effect at the end of the frame; until then the lookup still returns the
    // wallet.
    EXPECT_EQ(ResourceSystem::GetInventoriesByTag("PlayerGlobalInventory").size(), 2u);
    RunFrames();
    EXPECT_EQ(ResourceSystem::GetInventoriesByTag("PlayerGlobalInventory"), (std::vector{&chest}));
}

} // namespace
} // namespace Drune::ResourceSystem
