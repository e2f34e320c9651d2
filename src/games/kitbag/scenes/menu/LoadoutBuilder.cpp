/*
 * Builds the loadout tab, with its scrolling grid of weapon cards and its popup, and the lock on
 * the button of the base upgrades tab. AddPage puts the page component on the tab's content and
 * hands it AddWeaponCard as the template, so the cards are not made here. A card has two full-size
 * faces, one unlocked and one locked, each under a single object that can be switched as a whole.
 * BuildLoadout stores both results on the menu.
 */
#include "games/kitbag/scenes/menu/LoadoutBuilder.h"

#include "games/kitbag/attention/QXBouncingIndicator.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"
#include "games/kitbag/loadout/QXLoadoutCard.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/menu/LoadoutPopupBuilder.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr Vec2 CardSize{324.f, 380.f};
constexpr float HintHeight = 100.f;
// With 26 free on each side, the picture is 324 - 52 = 272 wide, and it spans 78 to 262 from the
// top of the card.
constexpr Spot PictureSpot = TopBand(78.f, 184.f, 26.f);
// As a tint it darkens the weapon's own picture to little more than its outline, so locked weapons
// need no art of their own.
constexpr Color Silhouette = Color::Hex(0x14132a, 0.85f);

// Has to run before AddUnlockedFace, which takes its first backgrounds from these fields.
void ChooseSkins(QXLoadoutCard& card) {
    card._greenFillBar = Skin("bar-hued", Hue::Green);
    card._grayFillBar = Skin("bar-hued", Hue::Grey);
    card._normalUnlockedBG = Skin("card", Hue::Blue);
    card._upgradeableUnlockedBG = Skin("card", Hue::Green);
    card._normalWeaponBG = Skin("card", Hue::Grey);
    card._upgradeableWeaponBG = Skin("card@gold");
}

void AddKills(QXLoadoutCard& card, RectTransform& face) {
    const BarParts bar = AddProgressBar(face, "Kills", BottomBand(32.f, 52.f, 26.f), Colors::White, "");
    AddIcon(bar.Root, "Icon", At(Anchor::Left, {14.f, 0.f}, Vec2(60.f)), "kitbag/art/icons/kills");
    card._fill = bar.Fill;
    card._killCountText = bar.Text;
    card._upgradeArrow =
        AddIcon(face, "Arrow", At(Anchor::Right, {-58.f, -58.f}, Vec2(84.f)), "kitbag/art/icons/upgrade").Object();
    // The bouncing is on the arrow's own object, so it comes and goes with the arrow and leaves
    // the bar still.
    card._upgradeArrow->Add<QXBouncingIndicator>();
}

void AddUnlockedFace(QXLoadoutCard& card) {
    card._unlockedBG = AddImage(card.Object(), "Unlocked", Stretched(), card._normalUnlockedBG);
    RectTransform& face = card._unlockedBG->GetRect();
    // The background image is also the root of the face, so hiding this one object hides the name,
    // picture, level and kills with it.
    card._unlocked = face;
    card._weaponNameText = AddLabel(face, "Name", TopBand(18.f, 58.f, 22.f), "", Styles::Body.OneLine());
    card._unlockedWeaponBG = AddImage(face, "Picture", PictureSpot, card._normalWeaponBG);
    SceneObject& picture = card._unlockedWeaponBG->Object();
    card._weaponIcon = AddIcon(picture, "Weapon", Stretched(18.f, 14.f, 18.f, 30.f), {});
    card._levelText = AddTag(picture, "Level", At(Anchor::Bottom, {0.f, 2.f}, {156.f, 56.f}), "", Hue::Purple).Text;
    AddKills(card, face);
}

void AddLockedFace(QXLoadoutCard& card) {
    RectTransform& face = AddImage(card.Object(), "Locked", Stretched(), Skin("card", Hue::Slate)).GetRect();
    card._locked = face;
    card._lockedWeaponIcon = AddIcon(face, "Weapon", TopBand(44.f, 170.f, 40.f), {}, Silhouette);
    AddIcon(face, "Padlock", At({0.f, -56.f}, {66.f, 80.f}), Skin("lock"));
    card._lockedTextTranslator =
        AddTranslated<QXDynamicTranslator>(face, "World", BottomBand(30.f, 64.f, 22.f), "Loadout.Locked");
    card._lockedTextTranslator->SetFormatValues({0});
}

QXLoadoutCard& AddWeaponCard(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "Card", At(Vec2(0.f), CardSize));
    auto& card = root.Add<QXLoadoutCard>();
    // The button is on the root rather than on a face, so a press reaches OnUpgradeButtonClicked
    // whichever face is shown.
    card._popupButton = MakePressable(root, Call(card, &QXLoadoutCard::OnUpgradeButtonClicked));
    ChooseSkins(card);
    AddUnlockedFace(card);
    AddLockedFace(card);
    return card;
}

RectTransform& AddCardGrid(RectTransform& room) {
    const GridShape shape{.cell = CardSize, .spacing = {22.f, 26.f}};
    // The top padding equals the hint's height, so the first row of cards starts just below it,
    // and the hint scrolls along with them.
    RectTransform& grid = AddScrollGrid(room, "Weapons", Stretched(), shape, {20.f, HintHeight, 20.f, 60.f}).Content;
    Label& hint = AddLabel(grid, "Hint", TopBand(0.f, HintHeight, 40.f), Translated("Loadout.Hint"), Styles::Note);
    // Without this the grid would give the hint a cell and shift the cards by one. It is still a
    // child of the grid, so code that counts or walks the children of _cardsParent meets it.
    hint.Object().Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
    return grid;
}

QXLoadoutUI& AddPage(const MenuTab& tab, RectTransform& popups) {
    auto& page = tab.Content.Object().Add<QXLoadoutUI>();
    page._cardsParent = AddCardGrid(tab.Room);
    page._weaponConfig = &Tables::Weapons();
    page._cardTemplate = &AddWeaponCard;
    page._notificationBubble = AddNotificationBubble(tab.Button.Root, "Bubble", TabBubbleOffset);
    // Opening the tab clears its bubble. The bubble has to exist by now, since the action is made
    // from it.
    tab.Button.Control.OnClick.Subscribe(&page, Hiding(page._notificationBubble));
    page.LoadoutInfoPanel = BuildLoadoutPopup(popups);
    return page;
}

// The panel hangs on the tab's button but stands above it, to the left of its top right corner.
void AddLockWarning(QXBaseUpgradesBottomButton& lock, RectTransform& tab) {
    RectTransform& warning = AddPanel(tab, "LockWarning", At(Anchor::TopRight, {-340.f, 100.f}, {660.f, 180.f}));
    AddTranslated<QXDynamicTranslator>(warning, "Text", Stretched(36.f, 24.f, 36.f, 36.f), "BaseUpgrades.Locked")
        .SetFormatValues({lock._unlockLevel + 1});
    // The warning covers other parts of the screen while it is shown, and presses go through it to
    // them.
    warning.Get<Image>()->SetTakesPresses(false);
    warning.SetActive(false);
    lock._warningText = warning;
}

QXBaseUpgradesBottomButton& AddTabLock(const TabParts& tab) {
    auto& lock = tab.Root.Add<QXBaseUpgradesBottomButton>();
    lock._button = tab.Control;
    lock._lockIcon = AddIcon(tab.Root, "Padlock", At({34.f, -30.f}, {66.f, 80.f}), Skin("lock")).Object();
    // Lies over the whole tab button, as it is added later, so while it is active a press shows
    // the warning instead of opening the tab.
    lock._warningButton =
        MakeTappable(AddBox(tab.Root, "WarningButton"), Call(lock, &QXBaseUpgradesBottomButton::ShowUnlockWarning));
    AddLockWarning(lock, tab.Root);
    return lock;
}

} // namespace

// Touches two tabs: the page goes into the loadout tab, while the lock goes onto the button of the
// base upgrades tab.
void BuildLoadout(const MenuStage& stage) {
    stage.Menu.LoadoutUI = AddPage(stage.Loadout, stage.Popups);
    stage.Menu.BaseUpgradesBottomButton = AddTabLock(stage.BaseUpgrades.Button);
}

} // namespace Kitbag
