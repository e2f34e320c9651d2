/*
 * Builds the equipment page: one root with the manager and the page component, a row of two tabs,
 * and two views of the same shape, a showcase over a scrolling inventory. The castle view shows
 * the worn items around the castle, the merge view the slots for merging, and only one of them is
 * active at a time. The order in BuildEquipmentPage matters: both views have to be filled, and the
 * merge view hidden, before the tabs are made, because a tab refers to both views and takes its
 * first look from whether its own is active.
 */
#include "games/kitbag/scenes/menu/EquipmentPageBuilder.h"

#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/scenes/menu/CastleVisualizerBuilder.h"
#include "games/kitbag/scenes/menu/EquipmentCardTemplate.h"
#include "games/kitbag/scenes/menu/EquipmentPopupBuilder.h"
#include "games/kitbag/scenes/menu/UpgradeSparkles.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using PageUI = DruneEquipableItemPageUI;

/// The showcase stands over the two tab buttons, and the inventory takes the rest.
constexpr float ShowcaseHeight = 700.f;
constexpr float TabHeight = 100.f;
constexpr float SideMargin = 12.f;
constexpr Vec2 SlotSize{196.f};
constexpr float SlotColumnX = 410.f;
// Slots are 196 high, so a step of 226 leaves 30 between them.
constexpr float SlotStep = 226.f;
constexpr int SlotsPerColumn = 3;

// References to objects that the scene owns, for passing between the builders below; it is not
// meant to be kept after the build.
struct View {
    RectTransform& Root;
    RectTransform& Showcase;
    ScrollParts Inventory;
};

// The note lies in the well beside the scroll view, not among the cards, so it is not counted as
// one of them. It is shown or hidden each time OnPageOpened is raised, from the number of cards at
// that moment, so the container has to be up to date by then.
void AddEmptyNote(RectTransform& well, Ref<RectTransform> cards) {
    RectTransform& note = AddBox(well, "EmptyNote", Sized(760.f, 400.f));
    AddIcon(note, "Crate", TopBand(0.f, 256.f), "kitbag/art/icons/crate@open@common", Colors::White.WithAlpha(0.5f));
    AddLabel(note, "Text", BottomBand(0.f, 130.f), Translated("EquipmentEmptyNote"), Styles::Note.Sized(42.f));
    DruneEquipableItemPageUI::OnPageOpened.Subscribe(
        &note, [note = Ref(note), cards] { note->SetActive(cards->ChildCount() == 0); });
}

View AddView(RectTransform& root, std::string name, std::string inventoryName) {
    RectTransform& view = AddBox(root, std::move(name));
    RectTransform& showcase = AddBox(view, "Showcase", TopBand(0.f, ShowcaseHeight));
    // The well's top is at 700 + 100 - 8 = 792, so it overlaps the tab row by 8, and it covers
    // that strip because the views are added after the row.
    RectTransform& well =
        AddWell(view, "Well", Stretched(SideMargin, ShowcaseHeight + TabHeight - 8.f, SideMargin, 12.f));
    // Five cells of 184 with four gaps of 20 take 1000, and the side padding makes it 1040. A
    // wider card or gap has to be checked against the width of the room.
    const GridShape grid{.cell = Vec2(EquipmentCardSize), .columns = 5, .spacing = {20.f, 24.f}};
    const ScrollParts inventory = AddScrollGrid(well, "Scroll", Stretched(8.f), grid, {20.f, 24.f, 20.f, 24.f});
    // A last row that is not full starts at the left instead of being centred.
    inventory.Content.Get<GridLayout>()->SetAlignment(Anchor::TopLeft);
    AddEmptyNote(well, inventory.Content);
    inventory.Content.SetName(std::move(inventoryName));
    return {view, showcase, inventory};
}

/// Down the left of the castle, then down its right.
Vec2 SlotPosition(int index) {
    // Index 0 gives (-410, 232), index 1 (-410, 6), index 2 (-410, -220), and index 3 starts the
    // right column at (410, 232). From index 6 on, the places of the right column repeat.
    return {index < SlotsPerColumn ? -SlotColumnX : SlotColumnX, float(1 - index % SlotsPerColumn) * SlotStep + 6.f};
}

void AddCategorySlots(PageUI& page, RectTransform& showcase) {
    // The loop has to go by reference, because each slot keeps the address of its category. Five
    // categories fit: the sixth place belongs to the auto-equip button.
    for (int index = 0; const auto& category : EquipmentTables::Items().AllCategoryConfigs) {
        RectTransform& well = AddWell(showcase, "Slot_" + category.CategoryID, At(SlotPosition(index++), SlotSize));
        auto& slot = well.Add<DruneEquipableItemSlotUI>();
        slot.AllowedCategory = &category;
        slot.EmptyCategoryIcon = AddIcon(well, "Empty", Stretched(44.f), {}, Colors::White.WithAlpha(0.22f));
        slot.SlotCardContainer = AddBox(well, "Card");
        page.EquipableItemInventorySlots.push_back(slot);
    }
}

void AddAutoEquip(PageUI& page, RectTransform& showcase) {
    // Index 2 * 3 - 1 = 5, the bottom of the right column at (410, -220).
    const Vec2 lastPlace = SlotPosition(2 * SlotsPerColumn - 1);
    AddButton(showcase, "AutoEquipButton", At(lastPlace, {SlotSize.x + 12.f, 160.f}),
              {.hue = Hue::Yellow, .title = Translated("EquipmentAutoEquip"), .fontSize = 46.f},
              Call(page, &PageUI::OnAutoEquipClicked));
    page.EquippedPrompt = AddRibbon(showcase, "EquippedPrompt", At({0.f, -60.f}, {720.f, RibbonHeight}),
                                    Translated("EquipmentEquippedPrompt"), Hue::Green)
                              .Root;
    page.EquippedPrompt->SetActive(false);
}

QXCastleVisualizer& FillCastleView(PageUI& page, const View& view) {
    page.EquipableItemContainer = view.Inventory.Content;
    page.EquipmentVisualizationPanel = view.Showcase;
    // At 560 wide, the castle reaches 280 to each side, clear of the slots, whose inner edges are
    // at 410 - 98 = 312.
    QXCastleVisualizer& visualizer = BuildCastleVisualizer(view.Showcase, At({0.f, 10.f}, {560.f, 620.f}));
    AddCategorySlots(page, view.Showcase);
    AddAutoEquip(page, view.Showcase);
    return visualizer;
}

DruneMergeSlotUI& AddMergeSlot(RectTransform& parent, std::string name, const Spot& spot, Sprite hint) {
    RectTransform& well = AddWell(parent, std::move(name), spot);
    // The hint fills the middle 40 per cent of the well. It is added before the card's container,
    // so a card covers it.
    AddIcon(well, "Empty", Share(Vec2(0.3f), Vec2(0.7f)), hint, Colors::White.WithAlpha(0.25f));
    auto& slot = well.Add<DruneMergeSlotUI>();
    slot.SlotCardContainer = AddBox(well, "Card");
    return slot;
}

void AddMergeSlots(PageUI& page, RectTransform& showcase) {
    constexpr Vec2 ResultPosition{0.f, 215.f};
    AddRays(showcase, "Rays", At(ResultPosition, Vec2(400.f)), Palette::Gold.WithAlpha(0.5f));
    page.MergeResultSlot =
        AddMergeSlot(showcase, "MergeResult", At(ResultPosition, Vec2(230.f)), "kitbag/art/icons/star");
    // The picture points right, so a quarter turn makes it point up, from the picks to the result
    // above them.
    AddIcon(showcase, "Arrow", At({0.f, 62.f}, {50.f, 72.f}), Skin("arrow")).Object().SetLocalRotation(RotationZ(90.f));
    // A width of 720 holds three slots, 3 * 196 + 2 * 30 = 648, but not four, which would need
    // 874.
    RectTransform& row = AddRow(showcase, "Picks", At({0.f, -76.f}, {720.f, SlotSize.y}), 30.f);
    for (int i = 0; i < DruneEquipableItemModuleState::CopiesPerMerge; ++i)
        page.MergeItemSlots.push_back(
            AddMergeSlot(row, "MergeSlot" + std::to_string(i), Sized(SlotSize.x, SlotSize.y), Skin("plus")));
}

// Has to run after AddMergeSlots, since the sparkles are placed on the result slot.
void AddMergeButton(PageUI& page, RectTransform& showcase) {
    const ButtonParts button = AddButton(showcase, "MergeButton", Inside(Anchor::Bottom, {0.f, 26.f}, {420.f, 128.f}),
                                         {.title = Translated("EquipmentMerge")});
    auto& merge = button.Root.Add<DruneEquipableItemMergeButton>();
    merge._button = button.Control;
    merge._mergeText = button.Title;
    merge._passiveTextColor = Palette::Grey;
    // The action is set only now because its target, the merge component, sits on the button's own
    // root and could not exist before the button did.
    button.Control.ClickAction = Call(merge, &DruneEquipableItemMergeButton::Merge);
    ParticleSystem& sparkles = AddUpgradeSparkles(page.MergeResultSlot->GetRect());
    // A subscription beside the click action, so a press both merges and plays the sparkles. It is
    // tied to the sparkles and holds a Ref to them.
    button.Control.OnClick.Subscribe(&sparkles, [sparkles = Ref(sparkles)] { sparkles->Play(); });
    page.MergeButton = merge;
}

void FillMergeView(PageUI& page, const View& view) {
    page.MergeItemContainer = view.Inventory.Content;
    page.MergeInventoryScrollView = view.Inventory.View;
    AddMergeSlots(page, view.Showcase);
    AddMergeButton(page, view.Showcase);
    AddLabel(view.Showcase, "Hint", At({-330.f, 215.f}, {350.f, 200.f}), Translated("EquipmentMergeHint"),
             Styles::Note);
    // Makes the castle view the one that is open at first.
    view.Root.SetActive(false);
}

Action SwitchingTab(Ref<DruneTabActionButton> tab, Ref<SceneObject> shown, Ref<SceneObject> hidden) {
    return [tab, shown, hidden] {
        // Picks are discarded only on a real change of view; pressing the tab that is already open
        // keeps them. The test has to come before the view is activated, or it would never pass.
        if (!shown->IsActiveSelf())
            tab->DiscardMergeComponents();
        shown->SetActive(true);
        hidden->SetActive(false);
        // Comes after the switch, so the tab's own handling runs with its view already active.
        tab->OnClick();
        QXMainMenu::Instance->PlayClickSound();
    };
}

void AddViewTab(RectTransform& row, std::string name, std::string key, const View& view, const View& other) {
    auto& tab = AddBox(row, std::move(name), Sized(420.f, TabHeight)).Add<DruneTabActionButton>();
    tab._bgImage = tab.Object().Add<Image>();
    tab._text =
        AddLabel(tab.Object(), "Text", Stretched(24.f, 10.f, 24.f, 4.f), Translated(std::move(key)), Styles::Heading);
    tab._scrollViewToReset = view.Inventory.View;
    tab._activeBGSprite = Skin("tab@active");
    tab._passiveBGSprite = Skin("tab@idle");
    tab._passiveColor = Palette::Grey;
    // Reads the state that FillMergeView left, so the castle tab starts active and the merge tab
    // idle.
    tab.ShowActive(view.Root.IsActiveSelf());
    MakeTappable(tab.GetRect(), SwitchingTab(tab, view.Root, other.Root));
}

// The order sets the layers: flying cards pass over the details popup, and the blocker lies over
// both.
void AddOverlays(PageUI& page, RectTransform& popups) {
    page.DetailsPopupUI = BuildEquipmentPopup(popups);
    page.AnimationContainer = AddBox(popups, "FlyingCards");
    Image& blocker = AddImage(popups, "EquipmentClickBlocker", Stretched(), {}, Colors::Clear);
    // The blocker is fully transparent but still takes presses, so while it is active nothing
    // under it can be pressed.
    blocker.SetTakesPresses(true);
    page.ClickBlocker = blocker.Object();
    page.ClickBlocker->SetActive(false);
}

} // namespace

EquipmentPageParts BuildEquipmentPage(RectTransform& room, RectTransform& popups) {
    RectTransform& root = AddBox(room, "EquipmentPage", Page());
    auto& manager = root.Add<DruneEquipableItemManager>();
    auto& page = root.Add<PageUI>();
    manager.Mod = &EquipmentTables::Items();
    manager.PageUI = page;
    page.EquipableItemTemplate = EquipmentCardTemplate();

    // The row is made before the views, so that their wells overlap it, but its buttons are added
    // only once both views are ready.
    RectTransform& tabs = AddRow(root, "Tabs", TopBand(ShowcaseHeight, TabHeight), 12.f);
    const View castle = AddView(root, "CastleView", "Inventory");
    const View merge = AddView(root, "MergeView", "MergeInventory");
    QXCastleVisualizer& visualizer = FillCastleView(page, castle);
    FillMergeView(page, merge);
    AddViewTab(tabs, "CastleViewButton", "EquipmentCastleTab", castle, merge);
    AddViewTab(tabs, "MergeViewButton", "EquipmentMergeTab", merge, castle);
    AddOverlays(page, popups);
    return {manager, page, visualizer};
}

} // namespace Kitbag
