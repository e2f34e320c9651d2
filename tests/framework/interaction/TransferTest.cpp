/*
 * Checks how units move between inventories, at three levels. A deposit chest touching a harvester
 * runs the whole interaction, a TransactionProgress made by Between is stepped by hand with chosen
 * time spans, and the data a chest creates is asked directly which inventories and transactions it
 * holds. The last test covers the sums over several inventories. A capacity of -1 stands for no
 * limit throughout.
 */
#include "HarvestFixture.h"
#include "framework/interaction/InventoryTransferBTData.h"
#include "framework/utils/ListExtensions.h"

namespace Drune::InteractionSystem {
namespace {

using TransactionProgress = InventoryTransferBTData::TransactionProgress;

class TransferTest : public HarvestTest {
protected:
    static std::shared_ptr<BehaviourTree::Node> Tick() { return std::make_shared<InteractionTickNode>(); }

    // The pointer is set inside the lambda and the entries are moved out there, so BuildTree has
    // to run it once, before this function returns.
    InventoryModule& NewInventory(int capacity, std::vector<InventoryEntry> entries = {}) {
        InventoryModule* made = nullptr;
        BuildTree([&] { made = &AddInventory(NewObject("Box"), capacity, std::move(entries)); });
        return *made;
    }

    // Takes the source first, whereas the constructor wants the destination first. Swapping them
    // would still compile, as both are inventories.
    TransactionProgress Between(InventoryModule& source, InventoryModule& destination, float duration,
                                float acceleration, std::vector<const ResourceConfig*> kinds) {
        return TransactionProgress(nullptr, destination, source, duration, acceleration, std::move(kinds));
    }
};

TEST_F(TransferTest, AChestTakesOneUnitASecondUntilTheBagIsEmpty) {
    const Harvester hero = AddHarvester();
    hero.bag->AddToInventory(Wood(), 3);
    hero.bag->AddToInventory(Stone(), 1);
    DepositInventory& chest =
        AddInteractable<DepositInventory>("Chest", Vec3(1.2f, 0.f, 0.f), "Interactions/Deposit", Tick(), -1, {});
    std::vector<int> bagBySecond;
    // Shifts the samples off the full seconds, so that they fall at 1.1, 2.1 and so on, clear of
    // the moments when a unit moves. The bag starts with 4 units, so the first sample is 3.
    RunSeconds(0.1f);
    for (int second = 0; second < 6; ++second) {
        RunSeconds(1.f);
        bagBySecond.push_back(hero.bag->OccupiedCapacity());
    }
    EXPECT_EQ(bagBySecond, (std::vector{3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(chest.ProviderInventory->GetAmount(Wood()), 3);
    EXPECT_EQ(chest.ProviderInventory->GetAmount(Stone()), 1);

    // Units added while the transfer stalls go across at once.
    hero.bag->AddToInventory(Wood(), 1);
    // Two frames are far less than the second a unit takes otherwise, so the new unit cannot have
    // waited its turn.
    RunFrames(2);
    EXPECT_EQ(hero.bag->OccupiedCapacity(), 0);
}

TEST_F(TransferTest, TheRateRisesWithTheCubeOfTheTransfersAge) {
    InventoryModule& source = NewInventory(-1, {{Wood(), 100}});
    InventoryModule& destination = NewInventory(-1);
    TransactionProgress transaction = Between(source, destination, 1.f, 1.f, {&Wood()});
    transaction.Progress(2.5f);
    // The long frame is still counted at the starting rate of one unit a second: 2.5 seconds give
    // 2 units. The rate it leaves behind is 1 + 15.625 + 2.5 = 19.125 a second, at which the same
    // span would have moved 47.
    EXPECT_EQ(destination.GetAmount(Wood()), 2) << "a long frame moves several units";
    EXPECT_FLOAT_EQ(1.f / transaction.Interval(), 1.f + (2.5f * 2.5f * 2.5f + 2.5f));

    // Without acceleration the rate stays at one a second. The 600 frames make 10 seconds, on top
    // of the 2 units already there, and the tolerance of 1 allows for rounding in the summed frame
    // times.
    TransactionProgress steady = Between(source, destination, 1.f, 0.f, {&Wood()});
    for (int frame = 0; frame < 600; ++frame)
        steady.Progress(1.f / 60.f);
    EXPECT_NEAR(destination.GetAmount(Wood()), 2 + 10, 1);
}

TEST_F(TransferTest, KindsMoveInTurnAndAStalledTransferResumesAtOnce) {
    InventoryModule& source = NewInventory(-1, {{Wood(), 2}, {Stone(), 1}});
    InventoryModule& destination = NewInventory(10);
    TransactionProgress transaction = Between(source, destination, 1.f, 0.f, {&Wood(), &Stone()});
    std::vector<std::string> moved;
    destination.InventoryChanged.Subscribe(
        nullptr, [&](auto*, auto*, const ResourceConfig& resource, int) { moved.push_back(resource.Name); });
    // The wood goes first until it is used up, then the stone. The last two seconds find nothing
    // to move, which halts the transfer and sets the cursor back to the first kind.
    for (int second = 0; second < 5; ++second)
        transaction.Progress(1.f);
    EXPECT_EQ(moved, (std::vector<std::string>{"Wood", "Wood", "Stone"}));
    EXPECT_TRUE(transaction.halted);
    EXPECT_EQ(transaction.resourceCursor, 0);

    source.AddToInventory(Stone(), 1);
    // No time passes, yet the stone moves: a halted transfer does not wait out an interval. The
    // cursor points at wood, which is empty, so the same call has to go on to the next kind.
    transaction.Progress(0.f);
    EXPECT_EQ(moved.back(), "Stone");
    EXPECT_FALSE(transaction.halted);
}

TEST_F(TransferTest, AnInventoryNamedTwiceTakesPartOnce) {
    const Harvester hero = AddHarvester();
    DepositInventory& chest =
        AddInteractable<DepositInventory>("Chest", Vec3(50.f), "Interactions/Deposit", Tick(), -1, {});
    // The same bag is named twice, but it must be listed once, or the chest would get two
    // transactions with it.
    chest.AdditionalInteractorInventories = {hero.bag, hero.bag};
    const auto data = std::dynamic_pointer_cast<InventoryTransferBTData>(chest.CreateBTData(*hero.interactor));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->interactorIntventories.size(), 1u);
    EXPECT_TRUE(data->AddInteractable(chest));
    EXPECT_FALSE(data->AddInteractable(chest));
    ASSERT_NE(data->TransactionsOf(Ref<BaseInteractable>(chest)), nullptr);
    EXPECT_EQ(data->TransactionsOf(Ref<BaseInteractable>(chest))->size(), 1u);
    EXPECT_FALSE(data->AllowsInteractable(Ref<BaseInteractable>(&NewObject("Plain").Add<BaseInteractable>())));

    // Removal only marks the subject; its transaction and inventories stay until
    // ClearRemovedSubjects is called.
    data->RemoveInteractable(Ref<BaseInteractable>(chest), false);
    EXPECT_EQ(data->transactions.size(), 1u) << "until the end of the tick";
    data->ClearRemovedSubjects();
    EXPECT_TRUE(data->transactions.empty());
    EXPECT_TRUE(data->interactableInventories.empty());
}

TEST_F(TransferTest, SumsOverInventoriesCountAnUnlimitedCapacityAsMinusOne) {
    InventoryModule& bag = NewInventory(10, {{Wood(), 4}});
    InventoryModule& sack = NewInventory(-1, {{Wood(), 1}, {Stone(), 2}});
    const ListExtensions::Inventories both{&bag, &sack};
    EXPECT_EQ(ListExtensions::GetAmount(both, Wood()), 5);
    EXPECT_EQ(ListExtensions::OccupiedCapacity(both), 7);
    // Capacity adds the -1 like any number, 10 - 1 = 9, so this sum is not a measure of room.
    // AvailableCapacity does heed it and gives the largest int; for the bag alone it is 10 - 4 =
    // 6.
    EXPECT_EQ(ListExtensions::Capacity(both), 9);
    EXPECT_EQ(ListExtensions::AvailableCapacity(both), std::numeric_limits<int>::max());
    EXPECT_EQ(ListExtensions::AvailableCapacity({&bag}), 6);
}

} // namespace
} // namespace Drune::InteractionSystem
