/*
 * Checks how grid views place units in layers, put floors under them, lean while carried and cap
 * what they show. The tests share a grid of four cells per layer, so a unit's index gives its
 * layer and cell by division. Piles change through the inventory, and frames are run where floors
 * or the lean need time to follow.
 */
#include "WorldViewFixture.h"
#include "framework/resources/WorldInventoryGridCapacityVisualizer.h"
#include "framework/resources/WorldInventoryGridVisualizer.h"

#include <cmath>

namespace Drune::ResourceSystem {
namespace {

class StackViewTest : public WorldViewTest {
protected:
    static SceneObject& AddFloorObject(SceneObject& parent) { return parent.AddChild("Floor"); }

    /// A 2 by 2 grid of cells (1, 0.5, 1).
    template <class View>
    static void TwoByTwo(View& view) {
        view._gridSize = {2, 2};
        view._gridElementSize = {1.f, 0.5f, 1.f};
        view._floorObjTemplate = Template<>(AddFloorObject);
        view._maxFloorObjCount = 10;
    }

    // A unit hangs under its slot, so the grid position is read from the parent and is not
    // disturbed by the unit's own offset.
    static Vec3 LocalAt(const WorldInventoryVisualizer& view, int i) {
        return view.Resources()[std::size_t(i)]->ResourceObject->Object().Parent()->LocalPosition();
    }
};

TEST_F(StackViewTest, UnitsFillALayerRowByRowAndThenTheNextLayerEachOnAFloor) {
    InventoryModule& pile = NewPile("-1", 5);
    auto& view = NewView<WorldInventoryGridVisualizer>(pile, {}, 0, TwoByTwo<WorldInventoryGridVisualizer>);
    // Cells are centred on the origin: x runs first, then z, and the fifth unit starts the next
    // layer at a height of 0.5.
    const Vec3 expected[] = {
        {-0.5f, 0.f, -0.5f}, {0.5f, 0.f, -0.5f}, {-0.5f, 0.f, 0.5f}, {0.5f, 0.f, 0.5f}, {-0.5f, 0.5f, -0.5f}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LocalAt(view, i), expected[i]) << i;
    // Counts full layers only, one for five units, whereas the required floors include the layer
    // that has been started.
    EXPECT_EQ(view.floorCount(), 1);
    EXPECT_EQ(view.RequiredFloorObjCount(), 2);
    RunFrames();
    ASSERT_EQ(view.FloorObjects().size(), 2u);
    EXPECT_EQ(view.FloorObjects()[1]->LocalPosition(), Vec3(0.f, 0.5f, 0.f));

    // Lowering the limit also removes floors that already stand, not just future ones.
    view._maxFloorObjCount = 1;
    RunFrames();
    EXPECT_EQ(view.FloorObjects().size(), 1u);
}

TEST_F(StackViewTest, EmptyingALayerShrinksItsFloorAwayAndItsSlotsServeAgain) {
    InventoryModule& pile = NewPile("-1", 10);
    auto& view = NewView<WorldInventoryGridVisualizer>(pile, {}, 0, TwoByTwo<WorldInventoryGridVisualizer>);
    RunFrames();
    ASSERT_EQ(view.FloorObjects().size(), 3u);
    // The reference turns false once the object is destroyed, which tells a floor that is still
    // shrinking from one that is gone.
    const Ref<SceneObject> top = view.FloorObjects()[2];
    // Three units are left, all in the first layer, so two of the three floors leave the list at
    // once while their objects shrink.
    pile.RemoveFromInventory(Plank(), 7);
    RunFrames();
    EXPECT_EQ(view.FloorObjects().size(), 1u);
    RunSeconds(0.1f);
    EXPECT_TRUE(top) << "it shrinks first";
    RunSeconds(0.3f);
    EXPECT_FALSE(top);

    pile.AddToInventory(Plank(), 7);
    // Slots outlive their units and are filled again; new ones for the 7 would make 17.
    EXPECT_EQ(view.GetResourceSlots().size(), 10u);
    // Index 9 is the second cell of the third layer, since 9 = 2 * 4 + 1, at a height of 2 * 0.5.
    EXPECT_EQ(LocalAt(view, 9), Vec3(0.5f, 1.f, -0.5f));
}

TEST_F(StackViewTest, WithoutCellsThereAreNoFloorsAndNoNumbersGoWrong) {
    InventoryModule& pile = NewPile("-1", 3);
    auto& view = NewView<WorldInventoryGridVisualizer>(pile, {}, 0, [](WorldInventoryGridVisualizer& shown) {
        TwoByTwo(shown);
        // A side of 0 gives 0 cells per layer, which would be a divisor for layers and floors. All
        // units then sit at the origin.
        shown._gridSize = {0, 3};
    });
    RunFrames(2);
    EXPECT_EQ(view.floorCount(), 0);
    EXPECT_EQ(view.RequiredFloorObjCount(), 0);
    EXPECT_TRUE(view.FloorObjects().empty());
    EXPECT_EQ(LocalAt(view, 2), Vec3(0.f));
}

TEST_F(StackViewTest, ACarriedStackLeansBackWithSpeedAndRightsItselfWhenTheCarrierStops) {
    InventoryModule& pile = NewPile("-1", 8);
    auto& view = NewView<WorldInventoryGridVisualizer>(pile, {}, 0, TwoByTwo<WorldInventoryGridVisualizer>);
    SceneObject& carrier = view.Object();
    for (int frame = 0; frame < 60; ++frame) {
        carrier.Translate({0.f, 0.f, 0.1f});
        RunFrames();
    }
    // Eight units make two full layers, so index 7 lies on top and index 0 at the bottom.
    const SceneObject& topUnit = view.Resources()[7]->ResourceObject->Object();
    const float leant = topUnit.LocalPosition().z;
    // The carrier moves towards positive z, so leaning back shows as a negative offset.
    EXPECT_LT(leant, -0.05f);
    EXPECT_EQ(view.Resources()[0]->ResourceObject->Object().LocalPosition().z, 0.f) << "the bottom layer stands";

    RunFrames(30);
    // The lean is negative, so a greater value is closer to upright: less than half of it is left
    // after 30 frames.
    EXPECT_GT(topUnit.LocalPosition().z, leant * 0.5f);
    RunFrames(300);
    EXPECT_NEAR(topUnit.LocalPosition().z, 0.f, 1e-3f);
}

TEST_F(StackViewTest, AFrameThatTakesNoTimeLeavesTheLeanANumber) {
    InventoryModule& pile = NewPile("-1", 8);
    auto& view = NewView<WorldInventoryGridVisualizer>(pile, {}, 0, TwoByTwo<WorldInventoryGridVisualizer>);
    // With a scale of 0 the carrier moves 1 in no time, so a speed taken as distance over time
    // would divide by zero.
    Time::SetScale(0.f);
    view.Object().Translate({0.f, 0.f, 1.f});
    RunFrames(3);
    Time::SetScale(1.f);
    RunFrames(3);
    // Checked after normal frames have run, because a NaN that got into the smoothed speed would
    // stay there.
    EXPECT_FALSE(std::isnan(view.LeanSpeed()));
    EXPECT_FALSE(std::isnan(view.Resources()[7]->ResourceObject->Object().LocalPosition().z));
}

TEST_F(StackViewTest, ACapacityGridShowsUpToItsLimitAndCountsTheRest) {
    InventoryModule& pile = NewPile("-1", 90);
    auto& view =
        NewView<WorldInventoryGridCapacityVisualizer>(pile, {}, 0, TwoByTwo<WorldInventoryGridCapacityVisualizer>);
    EXPECT_EQ(view.ResourceCount(), 90);
    pile.AddToInventory(Plank(), 1);
    EXPECT_EQ(view.ResourceCount(), 90);
    // The view shows at most 90 units, so the 91st is only counted.
    EXPECT_EQ(view.HiddenResourceAmount(), 1);
    // Ninety units in layers of four would need 23 floors; the limit of 10 set in TwoByTwo holds.
    EXPECT_EQ(view._requiredFloorObjCount(), 10);

    pile.RemoveFromInventory(Plank(), 2);
    EXPECT_EQ(view.HiddenResourceAmount(), 0);
    EXPECT_EQ(view.ResourceCount(), 89) << "a counted unit goes first, and then shown ones";
}

} // namespace
} // namespace Drune::ResourceSystem
