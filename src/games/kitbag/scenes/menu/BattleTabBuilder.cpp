/*
 * Builds the battle tab's scene tree and hands its parts to the components that run it.
 * BuildBattleTab makes the world selector first, because the chests and the pictures of the start
 * button are stored on it afterwards, and it puts the selector on the menu last. World cards and
 * chests are not made here: AddWorldCard and AddChest are handed over as templates, so what they
 * build must not depend on anything but the parent they get.
 */
#include "games/kitbag/scenes/menu/BattleTabBuilder.h"

#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/menu/QXWorldUI.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

/// As wide as the widest screen, so that the neighbours stay out of sight.
constexpr Vec2 CardSize{1440.f, 1040.f};
constexpr Vec2 IslandSize{800.f, 720.f};
constexpr float IslandY = -150.f;
constexpr Color LockedShade = Palette::Ink.WithAlpha(0.72f);
/// The start button and the chests, under the cards.
constexpr float ControlsHeight = 560.f;
// The button starts 80 above the bottom edge and ends at 276, which leaves 34 before the chests
// begin at 310.
constexpr Vec2 StartButtonSize{490.f, 196.f};
constexpr Vec2 ChestSize{170.f, 230.f};
/// The first tutorial of the menu needs a chest, so they appear with the first victory.
constexpr int ChestUnlockLevel = 1;

// The texts stand above the island, and their keys are stored beside the translators so that the
// card can use them again after the build.
void AddCardTexts(QXWorldUI& card) {
    card._worldNoTextTranslator = AddTranslated<QXDynamicTranslator>(
        *card.RT, "Number", At({0.f, 440.f}, {900.f, 70.f}), "Menu.World", Styles::Heading.Tinted(Palette::Sky));
    card._worldNameText = AddLabel(*card.RT, "Name", At({0.f, 345.f}, {940.f, 124.f}), "", Styles::Banner.OneLine());
    card._bestTextKey = "Menu.Best";
    card._clearedTextKey = "Menu.Cleared";
    card._bestTextTranslator = AddTranslated<QXDynamicTranslator>(
        *card.RT, "Best", At({0.f, 250.f}, {900.f, 60.f}), card._bestTextKey, Styles::Body.Tinted(Palette::Gold));
    // The same label that the translator writes to, not a second one: text set through either
    // field replaces the other's.
    card._bestText = card._bestTextTranslator->OwnText();
}

// The lock and the checkmark are children of the island, so they move, scale and hide with it. The
// pictures that differ from world to world start with no sprite.
QXWorldUI& AddWorldCard(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "World", Sized(CardSize.x, CardSize.y));
    auto& card = root.Add<QXWorldUI>();
    card.RT = root;
    card._worldImage = AddIcon(root, "Island", At({0.f, IslandY}, IslandSize), {});
    SceneObject& island = card._worldImage->Object();
    card._lockImage = AddIcon(island, "Locked", Stretched(), {}, LockedShade);
    // The padlock hangs on the shade, so switching the shade's object off takes both away.
    AddIcon(card._lockImage->Object(), "Padlock", Sized(200.f, 240.f), Skin("lock"));
    card._checkmark = AddIcon(island, "Checkmark", At({250.f, -200.f}, {160.f, 144.f}), Skin("check")).Object();
    AddCardTexts(card);
    return card;
}

/// `side` is -1 for the left one and 1 for the right.
Button& AddArrow(SceneObject& parent, std::string name, float side) {
    // A side of -1 gives x = -470 and a side of 1 gives 470. IslandY keeps both arrows level with
    // the island.
    RectTransform& root = AddBox(parent, std::move(name), At({side * 470.f, IslandY}, {140.f, 220.f}));
    // One picture serves both arrows: an x scale of -1 mirrors it for the left. The scale is set
    // on the icon alone, so the button's own root stays unflipped.
    AddIcon(root, "Arrow", Sized(72.f, 104.f), Skin("arrow")).Object().SetLocalScale({side, 1.f, 1.f});
    return MakePressable(root);
}

QXWorldSelectorUI& AddWorldSelector(SceneObject& room) {
    // The last inset keeps the cards out of the bottom 560, where the chests and the start button
    // go.
    RectTransform& root = AddBox(room, "WorldSelector", Stretched(0.f, 0.f, 0.f, ControlsHeight));
    auto& selector = root.Add<QXWorldSelectorUI>();
    selector._worldUITemplate = AddWorldCard;
    // The row is one card wide, starts at the left and has no gap, so neighbours lie exactly 1440
    // apart: the third card begins 2880 from the first. A gap here would have to be counted in any
    // scrolling by card width.
    selector._worldUIParent = AddRow(root, "Worlds", Sized(CardSize.x, CardSize.y), 0.f, Anchor::Left);
    selector._leftButton = AddArrow(root, "PreviousWorld", -1.f);
    selector._rightButton = AddArrow(root, "NextWorld", 1.f);
    return selector;
}

// The whole chest is the button, and a tap goes to the chest's own Claim.
QXSmallChestUI& AddChest(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "Chest", Sized(ChestSize.x, ChestSize.y));
    auto& chest = root.Add<QXSmallChestUI>();
    chest._rt = root;
    chest._button = MakeTappable(root, Call(chest, &QXSmallChestUI::Claim));
    chest._chestImage = AddIcon(root, "Picture", At({0.f, 30.f}, Vec2(180.f)), {});
    chest._lockImage = AddIcon(root, "Lock", At({52.f, -14.f}, {60.f, 72.f}), Skin("lock")).Object();
    chest._infoText = AddLabel(root, "Wave", BottomBand(0.f, 56.f), "", Styles::Number.Sized(42.f));
    // Both icon paths end in the name of the skin, so another skin needs an entry in this list and
    // an open and a closed picture under its name.
    for (const auto skin :
         {QXHeroSkinType::Player_Regular, QXHeroSkinType::Player_Space, QXHeroSkinType::Player_PostApocalyptic}) {
        chest._openChestIcons[skin] = "kitbag/art/icons/chest@open@" + NameOf(skin);
        chest._closedChestIcons[skin] = "kitbag/art/icons/chest@closed@" + NameOf(skin);
    }
    return chest;
}

// Returns the separator's root and hands its bar's fill back through `light`, so one call sets two
// fields of the manager.
SceneObject& AddSeparator(SceneObject& row, std::string name, Ref<SceneObject>& light) {
    RectTransform& separator = AddBox(row, std::move(name), Sized(136.f, ChestSize.y));
    light = AddProgressBar(separator, "Bar", At({0.f, 14.f}, {136.f, 36.f})).Fill.Object();
    return separator;
}

QXSmallChestManager& AddChests(SceneObject& room) {
    // The strip spans 310 to 540 above the bottom edge, within the 560 that the cards leave free.
    // With no gap in the row, a separator's bar, as wide as its box, reaches the boxes on both
    // sides.
    RectTransform& row = AddRow(room, "Chests", BottomBand(310.f, ChestSize.y), 0.f);
    auto& chests = row.Add<QXSmallChestManager>();
    chests._unlockLevel = ChestUnlockLevel;
    chests._chestTemplate = AddChest;
    chests._leftSeparator = AddSeparator(row, "LeftSeparator", chests._leftSeparatorLight);
    chests._rightSeparator = AddSeparator(row, "RightSeparator", chests._rightSeparatorLight);
    return chests;
}

void AddStartButton(const MenuStage& stage, QXWorldSelectorUI& selector) {
    const ButtonParts start =
        AddButton(stage.Battle.Room, "StartButton", Inside(Anchor::Bottom, {0.f, 80.f}, StartButtonSize),
                  {.hue = Hue::Yellow}, Call(stage.Menu, &QXMainMenu::OnStartButtonClicked));
    // The button is shared: the menu gets the control, while the selector gets the face with the
    // two sprites for it.
    stage.Menu.StartButton = start.Control;
    // BuildEnergy later finds the face through this field and adds the button's text to it, so it
    // has to be set before that runs.
    selector._startButtonImage = start.Face;
    selector._startButtonSprite = Skin("button", Hue::Yellow);
    selector._restartButtonSprite = Skin("button", Hue::Green);
    selector._restartButtonColor = Colors::White;
}

} // namespace

void BuildBattleTab(const MenuStage& stage) {
    QXWorldSelectorUI& selector = AddWorldSelector(stage.Battle.Room);
    selector._smallChestManager = AddChests(stage.Battle.Room);
    AddStartButton(stage, selector);
    stage.Menu.WorldSelectorUI = selector;
}

} // namespace Kitbag
