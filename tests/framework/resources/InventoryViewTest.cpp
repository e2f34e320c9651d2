/*
 * Checks that a view finds inventories by tag and shows their summed amount, with or without
 * capacity, as they join, change and exchange resources. Each view gets a single wood row, and
 * tests compare its label text with what the inventories hold. CountingView adds counters to show
 * that enabling, disabling and reloading each trigger work just once.
 */
#include "framework/resources/UIInventoryVisualizer.h"

#include "ResourceFixture.h"
#include "engine/core/Random.h"

namespace Drune::ResourceSystem {
namespace {

/// Counts what the base asks of its views.
struct CountingView : UIInventoryVisualizer {
    int reorders = 0;
    int clears = 0;

    // Counts and then forwards, so the base still does its own work; ClearVisualizer just counts
    // and does not call the base.
    void Reorder(const std::vector<InventoryEntry>& entries) override {
        ++reorders;
        UIInventoryVisualizer::Reorder(entries);
    }
    void ClearVisualizer() override { ++clears; }
};

class InventoryViewTest : public ResourceTest {
protected:
    /// A view of the tag with one row of wood, started.
    CountingView& NewView(std::string tag, bool withCapacity = false) {
        CountingView* view = nullptr;
        BuildTree([&] {
            RectTransform& row = Scenes::Root().AddRect("Row");
            view = &row.Add<CountingView>();
            // The tags, the flag and the row are all set inside BuildTree, so they are in place
            // before the view starts and looks for inventories.
            view->DynamicVisualizerTags = {std::move(tag)};
            view->VisualizeWithCapacity = withCapacity;
            ResourceUIEntry& wood = view->allResourceUIEntries.emplace_back();
            wood.IconImage = row.AddRect("Icon").Add<Image>();
            wood.TextObject = row.AddRect("Amount").Add<Label>();
            wood.ConfigRef = ResourceConfigRef("Resources/Wood");
        });
        RunFrames();
        return *view;
    }

    static std::string Shown(const UIInventoryVisualizer& view) {
        return view.allResourceUIEntries[0].TextObject->Text();
    }
};

TEST_F(InventoryViewTest, ARowSumsItsResourceOverTheTaggedInventoriesAlsoThoseThatComeLater) {
    // The row adds 3 and 4 from the two inventories tagged "Chest", wherever the tag stands in
    // their lists. The stone and the 8 wood under "Other" alone stay out. Capacities add up the
    // same way, 10 + 20 = 30.
    NewInventory({.capacity = "10", .tags = {"Chest"}, .entries = {{Wood(), 3}, {Stone(), 5}}});
    NewInventory({.capacity = "20", .tags = {"Other", "Chest"}, .entries = {{Wood(), 4}}});
    NewInventory({.capacity = "20", .tags = {"Other"}, .entries = {{Wood(), 8}}});
    UIInventoryVisualizer& plain = NewView("Chest");
    UIInventoryVisualizer& full = NewView("Chest", true);
    EXPECT_EQ(Shown(plain), "7");
    EXPECT_EQ(Shown(full), "7/30");
    EXPECT_EQ(plain.allResourceUIEntries[0].IconImage->GetSprite(), Wood().Icon);

    // Joins after the views have started and is still counted: 7 + 2 wood and 30 + 5 places.
    InventoryModule& late = NewInventory({.capacity = "5", .tags = {"Chest"}, .entries = {{Wood(), 2}}});
    EXPECT_EQ(Shown(full), "9/35");
    late.AddToInventory(Wood(), 1);
    EXPECT_EQ(Shown(plain), "10");
    // One inventory without a limit leaves the sum without one, so the view drops the capacity and
    // shows the amount alone.
    NewInventory({.capacity = "-1", .tags = {"Chest"}});
    EXPECT_EQ(Shown(full), "10");
}

TEST_F(InventoryViewTest, LargeAmountsAreAbbreviatedWhenAsked) {
    const struct {
        int amount;
        std::string shown;
    } cases[] = {{999, "999"}, {1500, "1.5K"}, {2'150'000, "2.15M"}};
    for (const auto& [amount, shown] : cases) {
        // The expected text doubles as the tag, so each view sees just the inventory of its own
        // case.
        UIInventoryVisualizer& view = NewView(shown);
        // Set before the inventory joins, because its arrival is what writes the label that is
        // checked.
        view.useAbbreviation = true;
        NewInventory({.tags = {shown}, .entries = {{Wood(), amount}}});
        EXPECT_EQ(Shown(view), shown);
    }
}

TEST_F(InventoryViewTest, EnablingOrDisablingTwiceDoesNothingAndADisabledViewHearsNothing) {
    InventoryModule& chest = NewInventory({.tags = {"Chest"}, .entries = {{Wood(), 3}}});
    CountingView& view = NewView("Chest");
    // The view is already enabled from its start, so this call must not lay it out or subscribe
    // again.
    view.EnableVisualizer();
    EXPECT_EQ(view.reorders, 1);
    view.DisableVisualizer();
    view.DisableVisualizer();
    EXPECT_EQ(view.clears, 1);
    EXPECT_FALSE(view.IsEnabled());
    chest.AddToInventory(Wood(), 2);
    NewInventory({.tags = {"Chest"}, .entries = {{Wood(), 1}}});
    // The chest holds 5 by now and another inventory has joined with 1, yet the label keeps the 3
    // from before.
    EXPECT_EQ(Shown(view), "3");

    view.EnableVisualizer();
    // Enabling looks everything up afresh, 5 + 1 = 6, with the chest listed once and not twice.
    EXPECT_EQ(Shown(view), "6");
    EXPECT_EQ(view.Inventories.size(), 2u);
    chest.ReloadData();
    // One reorder came from the start, one from enabling again and one from the reload; added
    // amounts caused none.
    EXPECT_EQ(view.reorders, 3);
}

TEST_F(InventoryViewTest, ViewsShowTheirInventoriesThroughRandomTransfers) {
    InventoryModule& left = NewInventory({.capacity = "30", .tags = {"Left"}, .entries = {{Wood(), 20}}});
    InventoryModule& right = NewInventory({.capacity = "12", .tags = {"Right"}});
    const UIInventoryVisualizer& leftView = NewView("Left", true);
    const UIInventoryVisualizer& rightView = NewView("Right", true);
    RandomGenerator chance(5);
    for (int step = 0; step < 200; ++step) {
        InventoryModule& from = chance.Range(0, 2) == 0 ? left : right;
        // Many of these transfers are refused, because the source holds too little or the right
        // side is full at 12. The left can never fill, as there are 20 wood in all and it takes
        // 30. The labels must be right after a refusal too.
        from.TransferTo(Wood(), &from == &left ? right : left, chance.Range(1, 6));
        ASSERT_EQ(Shown(leftView), fmt::format("{}/30", left.GetAmount(Wood()))) << step;
        ASSERT_EQ(Shown(rightView), fmt::format("{}/12", right.GetAmount(Wood()))) << step;
    }
    EXPECT_EQ(left.GetAmount(Wood()) + right.GetAmount(Wood()), 20);
}

} // namespace
} // namespace Drune::ResourceSystem
