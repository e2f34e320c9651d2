/*
 * Drives world views that show units in motion, and some components around them, through
 * inventories and simulated time. A view test fills piles, attaches views, changes an inventory
 * and then steps frames or seconds to catch flights, shrinking parts or pooled units midway and at
 * rest. Amounts change at once while the picture follows later, so many checks stand in pairs
 * around a wait. The last three tests need no view: their components fill an inventory themselves
 * or vanish along with one.
 */
#include "WorldViewFixture.h"
#include "engine/physics/WalkableArea.h"
#include "framework/resources/CollectibleResource.h"
#include "framework/resources/DestructableObjectVisualizer.h"
#include "framework/resources/GroundResourceContainer.h"
#include "framework/resources/ResourceReplenisher.h"
#include "framework/resources/WorldInventoryConstructionVisualizer.h"
#include "framework/resources/WorldInventoryScatterVisualizer.h"

namespace Drune::ResourceSystem {
namespace {

using TrafficViewTest = WorldViewTest;

TEST_F(TrafficViewTest, AHiddenSourceShowsOnlyWhatLeavesItAndNoMoreFlightsThanItsLimit) {
    InventoryModule& tree = NewPile("-1", 6);
    InventoryModule& basket = NewPile();
    // The limit is set in the setup callback, which runs before the view wakes. With no slots and
    // six planks in the tree, this view still shows nothing.
    auto& source = NewView<WorldInventoryHiddenVisualizer>(
        tree, {}, 0, [](WorldInventoryHiddenVisualizer& view) { view._activeTransferLimit = 2; });
    WorldInventoryVisualizer& receiver = NewView(basket, {0.f, 0.f, 5.f}, 6);
    EXPECT_EQ(source.ResourceCount(), 0);
    tree.AddToInventory(Plank(), 1);
    EXPECT_EQ(ResourceBehaviourPool::Items(Plank()).size(), 0u) << "an addition shows nothing";

    // Three transfers start in the same frame, so the first two flights are still under way when
    // the third is asked for. With a limit of 2 the third plank moves in the inventories without a
    // unit: 2 shown, 3 held.
    for (int i = 0; i < 3; ++i)
        tree.TransferTo(Plank(), basket, 1);
    EXPECT_EQ(receiver.ResourceCount(), 2);
    EXPECT_EQ(receiver.ActiveTransferCount(), 2);
    EXPECT_EQ(basket.GetAmount(Plank()), 3) << "the units move all the same";
    const ResourceBehaviour& flying = *receiver.Resources()[0]->ResourceObject;
    RunFrames(2);
    EXPECT_GT(flying.Object().Position().z, 0.f) << "it set out from the source";
    Settle();
    // The limit counts flights in progress, not flights ever made. Both earlier ones have landed,
    // so this plank is shown and the receiver goes from 2 to 3, one fewer than the 4 planks in the
    // basket.
    tree.TransferTo(Plank(), basket, 1);
    EXPECT_EQ(receiver.ResourceCount(), 3);
}

TEST_F(TrafficViewTest, UnitsThatAHiddenSinkReceivesFlyInAndShrinkIntoThePool) {
    InventoryModule& basket = NewPile("-1", 2);
    InventoryModule& site = NewPile();
    WorldInventoryVisualizer& giver = NewView(basket, {}, 2);
    auto& sink = NewView<WorldInventoryConstructionVisualizer>(site, {4.f, 0.f, 0.f});
    // A transfer takes the giver's last unit, so the one to follow out of two is index 1.
    ResourceBehaviour& unit = *giver.Resources()[1]->ResourceObject;
    bool finished = false;
    // The position has to be read inside the handler, at the moment the flight ends, because the
    // unit then goes on to shrink. The flag proves that the handler ran, as a check inside a
    // handler that is never called would pass unnoticed.
    sink.ResourceAddAnimFinished.Subscribe(nullptr, [&](ResourceBehaviour*) {
        finished = true;
        // A construction flight ends on the target even though it lands somewhere on the site first.
        EXPECT_EQ(unit.Object().Position(), Vec3(4.f, 0.f, 0.f));
    });
    basket.TransferTo(Plank(), site, 1);
    // The sink does not keep an arriving unit among its resources. The flight shows up in the
    // transfer count alone.
    EXPECT_EQ(sink.ResourceCount(), 0);
    EXPECT_EQ(sink.ActiveTransferCount(), 1);
    RunSeconds(0.4f);
    EXPECT_TRUE(finished);
    RunSeconds(0.5f);
    // About 0.9 s after the transfer the unit is out of use again, which covers both the flight
    // and the shrinking after it.
    EXPECT_FALSE(unit.InUse);
}

TEST_F(TrafficViewTest, AScatteredUnitLandsOnWalkableGroundNearTheTargetThenIsPulledIn) {
    BuildTree([] { NewObject("Ground").Add<WalkableArea>().Size = {20.f, 20.f}; });
    InventoryModule& basket = NewPile("-1", 1);
    InventoryModule& well = NewPile();
    WorldInventoryVisualizer& giver = NewView(basket, {0.f, 0.f, -3.f}, 1);
    // The radius fixes the distance to check below. The length there is three-dimensional, so a
    // float offset other than 0 could add height to it.
    auto& sink = NewView<WorldInventoryScatterVisualizer>(well, {}, 0, [](WorldInventoryScatterVisualizer& view) {
        view._scatterLayer = {0};
        view._scatterRadius = 1.5f;
        view._scatterFloatOffset = 0.f;
    });
    ResourceBehaviour& unit = *giver.Resources()[0]->ResourceObject;
    // The unit is handed to the sink directly, without an inventory transfer, so the basket and
    // the well keep their amounts.
    sink.AddResource(unit, Ref<Transform>(&giver.Object()), true, false, false, {});
    RunSeconds(sink._scatterDuration + 0.1f);
    // Three distances tell the phases apart: the unit starts 3 from the target, lies at 1.5 once
    // scattered, and ends within 0.2 after the pull.
    EXPECT_NEAR(glm::length(unit.Object().Position()), 1.5f, 0.05f);
    RunUntil([&sink] { return sink.ActiveTransferCount() == 0; }, 3.f);
    EXPECT_LT(glm::length(unit.Object().Position()), 0.2f);
}

TEST_F(TrafficViewTest, ABreakableThingShowsAPartAUnitAndShrinksPartsAwayWithOneShake) {
    InventoryModule& rock = NewPile("-1", 5);
    InventoryModule& basket = NewPile();
    std::vector<SceneObject*> parts;
    // The slots already exist when setup runs, so their objects can be collected here. The list
    // keeps slot order: parts[i] belongs to slot i.
    auto& view = NewView<DestructableObjectVisualizer>(rock, {}, 8, [&parts](DestructableObjectVisualizer& shown) {
        shown.shakeRoot = Ref<Transform>(&shown.Object());
        for (const Ref<Transform>& slot : shown._resourceSlots)
            parts.push_back(&slot->Object());
    });
    // Five planks switch on parts 0 to 4 of the eight.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(parts[std::size_t(i)]->IsActiveSelf(), i <= 4) << i;

    rock.TransferTo(Plank(), basket, 2);
    EXPECT_TRUE(view.IsShaking());
    // Five planks less two leaves three, and the cursor rests on the last part that stays, index
    // 2. It moves at once, although the parts vanish one after another.
    EXPECT_EQ(view.slotCursor, 2);
    RunSeconds(0.15f);
    EXPECT_FALSE(parts[4]->IsActiveSelf());
    EXPECT_TRUE(parts[3]->IsActiveSelf()) << "the next part goes 0.1 s later";
    // This removal comes 0.15 s after the first, while the view is still shaking and part 3 has
    // yet to go. Two planks remain, so part 2 must go as well.
    rock.RemoveFromInventory(Plank(), 1);
    RunSeconds(0.3f);
    EXPECT_FALSE(parts[2]->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(view.IsShaking()) << "the second removal started no second shake";

    rock.AddToInventory(Plank(), 3);
    // Two planks plus three make five again. Part 4 is switched on immediately, but its full size
    // is checked only after a wait, and part 5 stays off.
    EXPECT_TRUE(parts[4]->IsActiveSelf());
    RunSeconds(1.5f);
    EXPECT_EQ(parts[4]->LocalScale(), Vec3(1.f));
    EXPECT_FALSE(parts[5]->IsActiveSelf());
}

TEST_F(TrafficViewTest, ACollectibleFliesToItsInventoryOnItsOwnAndStaysPutWhenItIsFull) {
    // Nothing below hands this bag to the units; they find it themselves. Its capacity of 1 leaves
    // room for one of the two.
    InventoryModule& bag = NewInventory({.capacity = "1", .tags = {"PlayerResourceInventory"}});
    bag.AddAllowedResource(Plank());
    bag.InitializeAmountCacheMap();
    bag.Object().SetPosition({3.f, 0.f, 0.f});
    std::vector<Ref<CollectibleResource>> units;
    for (int i = 0; i < 2; ++i)
        BuildTree([&units] {
            CollectibleResource& unit = NewObject("Unit").Add<CollectibleResource>();
            SphereCollider& trigger = unit.Object().Add<SphereCollider>(0.5f);
            trigger.IsTrigger = true;
            unit._trigger = trigger;
            units.emplace_back(unit);
        });
    for (const auto& unit : units)
        unit->Init(Plank());
    // The two waits bracket the arrival: nothing is in the bag at 2.4 s, and one plank is there by
    // 2.9 s.
    RunSeconds(2.4f);
    EXPECT_EQ(bag.GetAmount(Plank()), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(bag.GetAmount(Plank()), 1);
    RunFrames();
    // The collected unit's object is gone, so its reference reads false. The refused one has flown
    // to the bag as well, but stays half a metre above it with its trigger switched off.
    EXPECT_FALSE(units[0]);
    ASSERT_TRUE(units[1]);
    EXPECT_EQ(units[1]->Object().Position(), Vec3(3.f, 0.5f, 0.f));
    EXPECT_FALSE(units[1]->_trigger->IsEnabled());
}

TEST_F(TrafficViewTest, AReplenisherTopsAnEmptiedInventoryUpAfterItsDelayWithinTheFreeCapacity) {
    InventoryModule& tree = NewPile("8", 3);
    ResourceReplenisher* replenisher = nullptr;
    BuildTree([&] {
        replenisher = &NewObject("Regrowth").Add<ResourceReplenisher>();
        replenisher->inventory = tree;
        // The entry asks for 10 planks while the tree can hold 8, so the refill must be cut to the
        // free room.
        replenisher->replenishEntries = {{Plank(), 10}};
    });
    RunFrames();
    tree.RemoveFromInventory(Plank(), 2);
    // Six seconds is longer than the delay measured below, so a refill wrongly started with one
    // plank left would have shown by now.
    RunSeconds(6.f);
    EXPECT_EQ(tree.GetAmount(Plank()), 1) << "above the threshold nothing happens";

    tree.RemoveFromInventory(Plank(), 1);
    EXPECT_TRUE(replenisher->IsReplenishing());
    // The refill comes between 4.9 s and 5.1 s after the tree is emptied, and in one go: from 0
    // straight to 8.
    RunSeconds(4.9f);
    EXPECT_EQ(tree.GetAmount(Plank()), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(tree.GetAmount(Plank()), 8);
    EXPECT_FALSE(replenisher->IsReplenishing());
}

TEST_F(TrafficViewTest, AGroundPileOutlivesAdditionsAndGoesWithItsFirstWithdrawal) {
    InventoryModule& pile = NewInventory();
    InventoryModule& bag = NewPile();
    GroundResourceContainer* container = nullptr;
    InteractionSystem::WithdrawInventory* offer = nullptr;
    BuildTree([&] {
        container = &pile.Object().Add<GroundResourceContainer>();
        offer = &pile.Object().Add<InteractionSystem::WithdrawInventory>();
        container->inventory = pile;
        container->withdrawInventory = *offer;
    });
    // Unlike NewPile, this test never allows planks on the pile itself. SetupFor is the one call
    // that names them before the addition, and it fills the offer's list too.
    container->SetupFor(Plank());
    EXPECT_EQ(offer->ResourceList(), (std::vector<const ResourceConfig*>{&Plank()}));
    ASSERT_TRUE(pile.AddToInventory(Plank(), 3));
    RunFrames();
    const Ref<SceneObject> held(pile.Object());
    ASSERT_TRUE(held);
    // One plank of three is withdrawn and the whole object goes, with two still inside. The
    // inventory, container and offer sit on that object, so none of them may be touched after the
    // next frame.
    pile.TransferTo(Plank(), bag, 1);
    RunFrames();
    EXPECT_FALSE(held);
}

} // namespace
} // namespace Drune::ResourceSystem
