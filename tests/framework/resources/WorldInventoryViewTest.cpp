/*
 * Checks that a world view keeps in step with its inventory: units at rest in slots, units handed
 * between views, units returned to the pool, and views cleared or doubled up. Events are gathered
 * in a shared record, and the pool is inspected directly to tell a unit that is still shrinking
 * from one that is free. The last test mixes these paths at random and compares views with
 * inventories once things have settled.
 */
#include "WorldViewFixture.h"
#include "engine/core/Random.h"

namespace Drune::ResourceSystem {
namespace {

class WorldInventoryViewTest : public WorldViewTest {
protected:
    /// How many added and finished events the view raised.
    struct Heard {
        // An addition is counted when the unit joins the view, its finish when the flight ends, so
        // the two differ while units are in the air.
        int added = 0, addFinished = 0, removed = 0;
        // The number sent along with each addition, in order. Two units arriving in an empty view
        // give 1, then 2.
        std::vector<float> counts;
    };

    // Each handler holds its own share of the record, so the record lives as long as either the
    // handlers or the test need it. Subscribe before the change to be observed, as earlier events
    // are not recovered.
    static std::shared_ptr<Heard> Listen(WorldInventoryVisualizer& view) {
        auto heard = std::make_shared<Heard>();
        view.ResourceAdded.Subscribe(nullptr, [heard](ResourceBehaviour*, float count) {
            ++heard->added;
            heard->counts.push_back(count);
        });
        view.ResourceAddAnimFinished.Subscribe(nullptr, [heard](ResourceBehaviour*) { ++heard->addFinished; });
        view.ResourceRemoved.Subscribe(nullptr, [heard](ResourceBehaviour*, float) { ++heard->removed; });
        return heard;
    }

    // The pool lists units in use and free ones alike, so the free ones must be picked out by
    // their flag. A unit that is still shrinking counts as in use.
    static int FreeUnits() {
        return int(std::ranges::count_if(ResourceBehaviourPool::Items(Plank()),
                                         [](const ResourceBehaviour* unit) { return !unit->InUse; }));
    }
};

TEST_F(WorldInventoryViewTest, StoredUnitsStandInTheirSlotsAndThoseBeyondTheSlotsOnTheViewItself) {
    InventoryModule& pile = NewPile("-1", 3);
    // The planks are in the pile before the view exists, so these units come from the view's own
    // start and not from a change it heard of.
    WorldInventoryVisualizer& view = NewView(pile, {10.f, 0.f, 0.f}, 2);
    ASSERT_EQ(view.ResourceCount(), 3);
    const auto at = [&view](int i) { return view.Resources()[std::size_t(i)]->ResourceObject->Object().Position(); };
    // The slots lie at x 10 and 11. The third unit has no slot and stands on the view, which is
    // also where slot 0 is, so the first and third positions are equal.
    EXPECT_EQ(at(0), Vec3(10.f, 0.f, 0.f));
    EXPECT_EQ(at(1), Vec3(11.f, 0.f, 0.f));
    EXPECT_EQ(at(2), Vec3(10.f, 0.f, 0.f));
    EXPECT_TRUE(view.Resources()[0]->IsPlaced);
    EXPECT_EQ(view.LastItemConfig(), &Plank());
}

TEST_F(WorldInventoryViewTest, ALimitCapsTheUnitsShownMovingForOneChange) {
    InventoryModule& pile = NewPile();
    WorldInventoryVisualizer& view = NewView<WorldInventoryVisualizer>(
        pile, {}, 0, [](WorldInventoryVisualizer& shown) { shown._limitVisualAmountPerTransaction = 5; });
    // The cap applies to each change separately. Twelve planks add 5 units, then three more add 3,
    // giving 8 units for a pile of 15.
    pile.AddToInventory(Plank(), 12);
    EXPECT_EQ(view.ResourceCount(), 5);
    pile.AddToInventory(Plank(), 3);
    EXPECT_EQ(view.ResourceCount(), 8);
}

TEST_F(WorldInventoryViewTest, ATransferFliesUnitsFromTheGivingViewIntoTheReceivingViewsSlots) {
    InventoryModule& giver = NewPile("-1", 3);
    InventoryModule& receiver = NewPile();
    WorldInventoryVisualizer& from = NewView(giver, {}, 3);
    WorldInventoryVisualizer& to = NewView(receiver, {0.f, 0.f, 8.f}, 3);
    const std::shared_ptr<Heard> heard = Listen(to);
    // Units leave from the end of the giver's list, so index 2 goes first. The pointer stays good
    // throughout because the same object changes hands; no new one is made for the receiver.
    const ResourceBehaviour* leaving = from.Resources()[2]->ResourceObject.Get();

    ASSERT_TRUE(giver.TransferTo(Plank(), receiver, 2));
    EXPECT_EQ(from.ResourceCount(), 1);
    EXPECT_EQ(to.ResourceCount(), 2);
    EXPECT_EQ(heard->added, 2);
    EXPECT_EQ(heard->counts, (std::vector<float>{1.f, 2.f}));
    EXPECT_EQ(heard->addFinished, 0);
    EXPECT_EQ(to.ActiveTransferCount(), 2);
    EXPECT_EQ(to.Resources()[0]->ResourceObject.Get(), leaving);
    // The unit belongs to the receiving view from the start of the flight, and this flag is what
    // tells a flying unit from one at rest.
    EXPECT_FALSE(to.Resources()[0]->IsPlaced);

    // After three frames the unit must be strictly between the views at z 0 and z 8, and above
    // both of them.
    RunFrames(3);
    const float z = leaving->Object().Position().z;
    EXPECT_GT(z, 0.f);
    EXPECT_LT(z, 8.f);
    EXPECT_GT(leaving->Object().Position().y, 0.f) << "it flies along an arc";

    Settle();
    EXPECT_EQ(heard->addFinished, 2);
    EXPECT_EQ(to.ActiveTransferCount(), 0);
    // The first unit to leave takes the receiver's slot 0, which lies at the view's own place.
    EXPECT_EQ(leaving->Object().Position(), Vec3(0.f, 0.f, 8.f));
    EXPECT_EQ(leaving->OwnerVisualizer.Get(), &to);
}

TEST_F(WorldInventoryViewTest, UnitsHandedToAnInventoryWithoutAViewShrinkAwayAndTheRestRepack) {
    InventoryModule& giver = NewPile("-1", 3);
    InventoryModule& unseen = NewPile();
    WorldInventoryVisualizer& view = NewView(giver, {}, 3);
    ResourceBehaviour* oldest = view.Resources()[0]->ResourceObject.Get();
    ResourceBehaviour* newest = view.Resources()[2]->ResourceObject.Get();

    giver.TransferTo(Plank(), unseen, 2);
    EXPECT_EQ(view.ResourceCount(), 1);
    EXPECT_TRUE(newest->InUse) << "still shrinking";
    // The units start at a scale of 0.5. At 0.35 s the unit is below 0.3 but still in use; by 0.5
    // s it is inactive and back in the pool.
    RunSeconds(0.35f);
    EXPECT_LT(newest->Object().LocalScale().x, 0.3f);
    RunSeconds(0.15f);
    EXPECT_FALSE(newest->InUse);
    EXPECT_FALSE(newest->Object().IsActiveSelf());
    EXPECT_EQ(oldest->Object().Position(), Vec3(0.f));
    EXPECT_EQ(FreeUnits(), 2);

    // A unit back from the pool has its template's size, not the nothing it shrank to.
    giver.AddToInventory(Plank(), 1);
    EXPECT_EQ(view.Resources().back()->ResourceObject->Object().LocalScale(), Vec3(0.5f));
}

TEST_F(WorldInventoryViewTest, ClearingShrinksUnitsIntoThePoolOrOnlyHidesThem) {
    InventoryModule& pile = NewPile("-1", 3);
    WorldInventoryVisualizer& view = NewView(pile, {}, 3);
    const std::shared_ptr<Heard> heard = Listen(view);
    // The units leave the view's list at once, but are free only when they have shrunk, hence 0
    // free units now and 3 after 0.3 s.
    view.ClearResources(true, false);
    EXPECT_EQ(view.ResourceCount(), 0);
    EXPECT_EQ(heard->removed, 3);
    EXPECT_EQ(FreeUnits(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(FreeUnits(), 3);

    // Clearing touched the view alone. The pile still holds three planks, from which the view is
    // filled again here.
    view.ResetInventory();
    std::vector<ResourceBehaviour*> shown;
    // The pointers are taken before the second clearing, since the view's list no longer leads to
    // the units afterwards.
    for (const auto& unit : view.Resources())
        shown.push_back(unit->ResourceObject.Get());
    view.ClearResources(false, true);
    for (const ResourceBehaviour* unit : shown) {
        EXPECT_FALSE(unit->Object().IsActiveSelf());
        EXPECT_TRUE(unit->InUse) << "a hidden unit stays out of the pool";
    }
}

TEST_F(WorldInventoryViewTest, ASecondWorldViewOfAnInventoryIsRefusedButStillFollowsIt) {
    InventoryModule& pile = NewPile("-1", 2);
    pile.Object().SetName("Chest");
    WorldInventoryVisualizer& first = NewView(pile);
    WorldInventoryVisualizer& second = NewView(pile);
    // The second view is reported as an error and is not registered as the place units fly to or
    // from, yet it goes on listening to the pile: 2 planks plus 1 make it show 3.
    EXPECT_TRUE(TakeError("This Inventory(Chest) has more than one world inventory visualizer"));
    EXPECT_EQ(ResourceSystem::FindWorldView(pile)->Get(), &first);
    pile.AddToInventory(Plank(), 1);
    EXPECT_EQ(second.ResourceCount(), 3);

    Destroy(first.Object());
    RunFrames();
    // The second view does not move up when the registered one is destroyed; the inventory is then
    // left without a world view.
    EXPECT_EQ(ResourceSystem::FindWorldView(pile), nullptr) << "no one sends units to a view that is gone";
}

TEST_F(WorldInventoryViewTest, EveryViewShowsWhatItsInventoryHoldsThroughRandomTransfers) {
    std::vector<InventoryModule*> piles;
    std::vector<WorldInventoryVisualizer*> views;
    for (int i = 0; i < 3; ++i) {
        // Six slots for up to twelve planks means that some units may have to stand on the view
        // itself.
        piles.push_back(&NewPile("12", 4));
        views.push_back(&NewView(*piles.back(), {float(4 * i), 0.f, 0.f}, 6));
    }
    InventoryModule& unseen = NewPile();
    // The pile without a view goes last, so index i below 3 means the same inventory in both
    // lists.
    piles.push_back(&unseen);
    // A fixed seed gives the same run each time, so a failure can be repeated.
    RandomGenerator random(7);
    for (int step = 0; step < 60; ++step) {
        // The upper bound is excluded: this draws indices 0 to 3, and the amounts below are 1 to
        // 3.
        InventoryModule& from = *piles[std::size_t(random.Range(0, 4))];
        InventoryModule& to = *piles[std::size_t(random.Range(0, 4))];
        // A transfer may be refused for want of planks or room. Its result does not matter here,
        // as the final check compares each view with what its inventory really holds.
        if (&from != &to)
            from.TransferTo(Plank(), to, random.Range(1, 4));
        if (step % 7 == 0)
            piles[std::size_t(random.Range(0, 3))]->AddToInventory(Plank(), 1);
        // Waiting 0 to 19 frames lets new transfers begin while earlier units are still flying or
        // shrinking.
        RunFrames(random.Range(0, 20));
    }
    // Placement can be checked only after the last flights have ended.
    Settle();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(views[std::size_t(i)]->ResourceCount(), piles[std::size_t(i)]->GetAmount(Plank())) << i;
        for (const auto& unit : views[std::size_t(i)]->Resources()) {
            EXPECT_TRUE(unit->IsPlaced);
            EXPECT_EQ(unit->ResourceObject->OwnerVisualizer.Get(), views[std::size_t(i)]);
        }
    }
}

} // namespace
} // namespace Drune::ResourceSystem
