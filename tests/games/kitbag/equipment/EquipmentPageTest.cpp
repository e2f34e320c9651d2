/*
 * Drives the equipment page by taps and compares its cards, texts and saved state with what is
 * expected. Open saves a state, builds the page and lets it settle; Press finds an object by the
 * end of its path, taps it and waits for flights to land. Checks read the cards on screen or the
 * state parsed back from the store, so display and saving are covered separately. The braced
 * states list category levels, owned entries and equipped items, in that order.
 */
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"
#include "games/kitbag/equipment/StoredEquipment.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/scenes/menu/EquipmentPageBuilder.h"
#include "games/kitbag/tutorial/QXEquipmentFTUEManager.h"
#include "support/EngineTest.h"
#include "widgets/Spot.h"

namespace Kitbag {
namespace {

/// The page alone on a screen, driven by taps.
class EquipmentPageTest : public EngineTest {
protected:
    void Open(const DruneEquipableItemModuleState& state) {
        Game().Register();
        // The builder is not handed the state, so it has to be in the store before the page is
        // built.
        state.SaveInventoryState();
        BuildTree([this] {
            RectTransform& screen = AddScreen(Scenes::Root(), "Screen");
            RectTransform& room = AddBox(screen, "Room");
            const EquipmentPageParts parts = BuildEquipmentPage(room, AddBox(screen, "Popups"));
            _page = parts.Page;
            _visualizer = parts.Visualizer;
        });
        // The page stands here without its menu, yet QXMainMenu::Instance must not be null. The
        // object is made inactive before the menu is added to it, so that the menu itself takes no
        // part.
        SceneObject& sleepingMenu = NewObject();
        sleepingMenu.SetActive(false);
        QXMainMenu::Instance = sleepingMenu.Add<QXMainMenu>();
        RunSeconds(1.f);
    }

    // Climbs from each component found to the root, so an object is also found through its
    // descendants. The slash put before the searched end makes the first name match whole, and of
    // several matches the first found is returned. A missing object throws with its path, which
    // tells more than a null pointer.
    static SceneObject& Shown(const std::string& pathEnd) {
        for (Component* part : Scenes::FindAll<Component>())
            for (SceneObject* object = &part->Object(); object; object = object->Parent())
                if (object->Path().ends_with('/' + pathEnd))
                    return *object;
        throw std::runtime_error(pathEnd + " is not shown");
    }

    /// Then waits for whatever flies.
    void Press(const std::string& pathEnd) {
        Tap(Shown(pathEnd).Position());
        RunSeconds(1.f);
    }

    static std::string TextOf(const std::string& pathEnd) { return Shown(pathEnd).Get<Label>()->PlainText(); }

    // Lists kinds in the order of the cards in the tree, so comparing two lists also compares
    // their sorting. An empty slot gives an empty list.
    static Kinds CardsUnder(const std::string& pathEnd) {
        Kinds kinds;
        for (const DruneEquipableItem* card : Shown(pathEnd).GetAllInChildren<DruneEquipableItem>())
            kinds.push_back(card->Kind());
        return kinds;
    }

    Ref<DruneEquipableItemPageUI> _page;
    Ref<QXCastleVisualizer> _visualizer;
};

TEST_F(EquipmentPageTest, SpareCopiesStandRarestFirstWithTheirMarks) {
    Open({{},
          {{"Shocker", 0, 1}, {"Saw", 0, 2}, {"Mortar", 0, 1}, {"Saw", 2, 1}, {"Catapult", 0, 1}},
          {{"Saw", 0}, {"Catapult", 0}}});
    EXPECT_EQ(CardsUnder("Slot_guard"), (Kinds{{"Saw", 0}}));
    // One of the two Saw_0 copies is equipped, which leaves one spare; the only Catapult is
    // equipped and does not appear.
    EXPECT_EQ(CardsUnder("Inventory"), (Kinds{{"Saw", 2}, {"Mortar", 0}, {"Saw", 0}, {"Shocker", 0}}));
    std::string marks;
    for (const DruneEquipableItem* card : Shown("Inventory").GetAllInChildren<DruneEquipableItem>())
        marks += card->SlotLesserRarityIndicator->IsActive() ? '^' : card->SlotEmptyIndicator->IsActive() ? '!' : '.';
    // Saw_2 is rarer than the equipped Saw_0 and Mortar_0 has an empty slot waiting. Saw_0 and
    // Shocker_0 are no rarer than the item already in their slot.
    EXPECT_EQ(marks, "^!..");
}

TEST_F(EquipmentPageTest, ALargeStockShowsAFewMergesWorthOfCards) {
    Open({{}, {{"Saw", 0, 999}, {"Mortar", 0, 2}}, {{"Saw", 0}}});
    const auto count = [](const Kinds& cards, const DruneEquipableItemSlotEntry& kind) {
        return std::ranges::count(cards, kind);
    };
    EXPECT_EQ(CardsUnder("Slot_guard"), (Kinds{{"Saw", 0}}));
    // Of 999 copies one is in the slot and eight are shown here. The merge view shows nine, enough
    // for three merges, as the equipped copy can be merged too. A stock of two is below the limit
    // and is shown in full.
    EXPECT_EQ(count(CardsUnder("Inventory"), {"Saw", 0}), 8);
    Press("MergeViewButton");
    EXPECT_EQ(count(CardsUnder("MergeInventory"), {"Saw", 0}), 9);
    EXPECT_EQ(count(CardsUnder("MergeInventory"), {"Mortar", 0}), 2);
}

TEST_F(EquipmentPageTest, EquippingReplacesTheCategorysItemAndChangesTheCastle) {
    Open({{},
          {{"CastleHPBooster", 0, 1}, {"CastleHPRegen", 1, 1}, {"Saw", 0, 1}},
          {{"CastleHPBooster", 0}, {"Saw", 0}}});
    Press("Inventory/CastleHPRegen_1");
    // The card has rarity 1, so the cover lies on the rarity above it but not on its own.
    EXPECT_TRUE(Shown("Rarities/Rare").Find("Cover")->IsActive());
    EXPECT_FALSE(Shown("Rarities/Uncommon").Find("Cover")->IsActive());
    Press("EquipButton");
    // The old item of the category is removed and the new one added at the end, which is why Saw
    // now comes first.
    EXPECT_EQ(StoredEquipment().EquippedItems, (Kinds{{"Saw", 0}, {"CastleHPRegen", 1}}));
    EXPECT_EQ(CardsUnder("Inventory"), (Kinds{{"CastleHPBooster", 0}}));
    RunSeconds(1.f);
    EXPECT_EQ(_visualizer->_castleImage->GetSprite(), Sprite("kitbag/art/castle/icons/CastleHPRegen"));
    // The gap consists of five no-break spaces; ordinary spaces would not compare equal.
    EXPECT_EQ(_visualizer->_indicatorText->Text(), "<sprite=0>30\u00a0\u00a0\u00a0\u00a0\u00a0<sprite=1>2.94K");
}

TEST_F(EquipmentPageTest, UpgradesStopAtTheRaritysCapAndUnequipStillFindsTheCard) {
    Open({{{"guard", 9}}, {{"Saw", 0, 1}}, {{"Saw", 0}}});
    QXCurrencyManager::SetDiamond(500);
    Press("Slot_guard");
    EXPECT_EQ(TextOf("UpgradeButton/Face/Content/Lower/Price"), "60");
    Press("UpgradeButton");
    // Calls the handler directly, so that the cap is tested in the handler and not only in the
    // button. The call must cost nothing: 500 - 60 leaves 440, and level 9 has become 10, the cap
    // of rarity 0.
    _page->DetailsPopupUI->OnUpgradeButtonClicked();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 440);
    EXPECT_EQ(StoredEquipment().FindCategory("guard")->CurrentLevel, 10);
    EXPECT_EQ(TextOf("Texts/Level"), "Level 10/10");
    EXPECT_EQ(TextOf("Values/Value"), "66");

    Press("UnequipButton");
    EXPECT_EQ(StoredEquipment().EquippedItems, Kinds{});
    // The only copy was equipped, so this card has to be visible again once it has flown back.
    EXPECT_TRUE(Shown("Inventory/Saw_0").Find("Visuals")->IsActive());
}

TEST_F(EquipmentPageTest, AutoEquipTakesOnlyRarerItemsAndTheFirstOfEquals) {
    Open({{},
          {{"Saw", 1, 1},
           {"Shocker", 1, 1},
           {"Mortar", 0, 1},
           {"BombLauncher", 2, 1},
           {"SniperTurret", 3, 1},
           {"RapidTurret", 3, 1}},
          {{"Shocker", 1}, {"Mortar", 0}}});
    // While the tutorial is in progress the button must change nothing, so the two equipped items
    // stay.
    QXEquipmentFTUEManager::InProgress = true;
    Press("AutoEquipButton");
    EXPECT_EQ(StoredEquipment().EquippedItems.size(), 2u);

    QXEquipmentFTUEManager::InProgress = false;
    // Tap is used instead of Press because the next check looks at the slots while the cards are
    // still flying.
    Tap(Shown("AutoEquipButton").Position());
    EXPECT_EQ(CardsUnder("Showcase"), (Kinds{{"Shocker", 1}})) << "the other slots await their flights";
    RunSeconds(1.f);
    // Saw_1 does not replace Shocker_1, as it is only equally rare. SniperTurret and RapidTurret
    // both have rarity 3 and the first one listed wins. Mortar_0 gives way to a rarer item.
    EXPECT_EQ(StoredEquipment().EquippedItems, (Kinds{{"Shocker", 1}, {"SniperTurret", 3}, {"BombLauncher", 2}}));
    EXPECT_EQ(CardsUnder("Showcase").size(), 3u);
    Press("AutoEquipButton");
    EXPECT_EQ(CountLogged("Already Maxed"), 1);
}

TEST_F(EquipmentPageTest, ThreePicksOfOneKindMerge) {
    Open({{}, {{"Saw", 0, 3}, {"Mortar", 0, 4}, {"Shocker", 4, 3}}, {{"Saw", 0}}});
    Press("MergeViewButton");
    const Kinds order = CardsUnder("MergeInventory");
    EXPECT_EQ(order.size(), 7u) << "the highest rarity cannot be merged";
    Press("MergeInventory/Saw_0");
    // One pick is enough to show what the merge would give, and taking it back clears the result.
    EXPECT_EQ(CardsUnder("MergeResult"), (Kinds{{"Saw", 1}}));
    Press("MergeSlot0");
    EXPECT_EQ(CardsUnder("MergeResult"), Kinds{});
    // The returned card must go back to its old place, not to the end.
    EXPECT_EQ(CardsUnder("MergeInventory"), order);

    // The first Saw sets the kind, so the Mortar is refused. Two more Saws fill the slots, and the
    // tap on the middle slot takes one back. The last card then moves up, leaving slot 2 empty and
    // the merge button off.
    for (const char* target : {"MergeInventory/Saw_0", "MergeInventory/Mortar_0", "MergeInventory/Saw_0",
                               "MergeInventory/Saw_0", "MergeSlot1"})
        Press(target);
    EXPECT_EQ(CardsUnder("MergeSlot2"), Kinds{});
    EXPECT_FALSE(_page->MergeButton->_button->IsInteractable());
    Press("MergeInventory/Saw_0");
    Press("MergeButton");
    // The merge uses up all three copies, the equipped one included, so nothing of that kind may
    // remain equipped.
    EXPECT_EQ(StoredEquipment().FindEntry("Saw", 0)->Amount, 0);
    EXPECT_EQ(StoredEquipment().FindEntry("Saw", 1)->Amount, 1);
    EXPECT_EQ(CardsUnder("Showcase"), Kinds{});
}

TEST_F(EquipmentPageTest, ARebuildTakesBackThePicksEvenInFlight) {
    Open({{}, {{"Saw", 0, 3}}, {}});
    Press("MergeViewButton");
    Press("MergeInventory/Saw_0");
    // The first pick has landed, but this one is only tapped, so the rebuild on the next line
    // catches it in flight.
    Tap(Shown("MergeInventory/Saw_0").Position());
    _page->OpenPage();
    RunSeconds(1.f);
    EXPECT_EQ(CardsUnder("Showcase"), Kinds{});
    // Both picks are back among the three copies. The click blocker must be released too, or the
    // page would take no more taps.
    EXPECT_EQ(CardsUnder("MergeInventory").size(), 3u);
    EXPECT_FALSE(_page->ClickBlocker->IsActive());
}

} // namespace
} // namespace Kitbag
