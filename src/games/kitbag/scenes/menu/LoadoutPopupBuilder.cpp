/*
 * Builds the popup about one weapon, with its level, health, damage, kills and upgrade button, and
 * stores the widgets in the fields of an InfoPanel. Each helper adds one part to the popup's body
 * and wires it at once. The rewarded ad component must be in the panel before the upgrade button
 * is built, since that step fills in its fields too.
 */
#include "games/kitbag/scenes/menu/LoadoutPopupBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/scenes/menu/UpgradeSparkles.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using InfoPanel = QXLoadoutInfoPanel;

constexpr Vec2 PanelSize{940.f, 1200.f};
// The stats start 26 under this and end at 602, while the kills and the button need the lowest 386
// of the body. Together that is 988 of the panel's 1200, and the rest is left for the popup's
// frame and title.
constexpr float ShowcaseHeight = 400.f;

void AddShowcase(InfoPanel& panel, RectTransform& body) {
    RectTransform& showcase = AddBox(body, "Showcase", TopBand(0.f, ShowcaseHeight));
    AddRays(showcase, "Rays", At({0.f, 10.f}, Vec2(480.f)), Palette::Sky.WithAlpha(0.6f));
    panel._weaponIcon = AddIcon(showcase, "Weapon", At({0.f, 30.f}, {520.f, 280.f}), {});
    panel._currentLevelText =
        AddTag(showcase, "Level", Inside(Anchor::Bottom, Vec2(0.f), {220.f, 76.f}), "", Hue::Purple).Text;
    panel._currentLevelText->SetFontSize(Styles::Number.Size);
    panel._upgradeParticleSystem = AddUpgradeSparkles(showcase);
}

// The name serves twice, as the object's name and as the end of the translation key: "Health"
// gives "Loadout.ItemPopUp.Health".
Label& AddStat(RectTransform& row, std::string name, Sprite icon) {
    RectTransform& well = AddWell(row, name, Sized(408.f, row.Size().y));
    // Each well has a list of its own, in which its icon is sprite 0.
    well.Add<InlineSprites>(std::vector{icon});
    AddLabel(well, "Name", TopBand(14.f, 52.f, 16.f), Translated("Loadout.ItemPopUp." + name), Styles::Note);
    return AddLabel(well, "Value", BottomBand(14.f, 100.f, 16.f), "", Styles::Number.Sized(56.f));
}

void AddStats(InfoPanel& panel, RectTransform& body) {
    RectTransform& row = AddRow(body, "Stats", TopBand(ShowcaseHeight + 26.f, 176.f));
    panel._healthUpgradeInfoText = AddStat(row, "Health", "kitbag/art/icons/health");
    panel._damageUpgradeInfoText = AddStat(row, "Damage", "kitbag/art/icons/attack");
}

void AddKills(InfoPanel& panel, RectTransform& body) {
    AddLabel(body, "KillsTitle", BottomBand(330.f, 56.f), Translated("Loadout.ItemPopUp.Kills"), Styles::Note);
    const BarParts bar = AddProgressBar(body, "Kills", BottomBand(250.f, 72.f, 70.f), Colors::White, "");
    AddIcon(bar.Root, "Icon", At(Anchor::Left, {10.f, 0.f}, Vec2(96.f)), "kitbag/art/icons/kills");
    panel._fillBG = bar.Root;
    panel._fill = bar.Fill;
    panel._killCountText = bar.Text;
    // Both looks of the fill are handed to the panel, and the builder itself applies neither.
    panel._greenFillBar = Skin("bar-hued", Hue::Green);
    panel._grayFillBar = Skin("bar-hued", Hue::Grey);
}

void AddUpgradeButton(InfoPanel& panel, RectTransform& body) {
    // Texts pick these sprites by their place in the list: token 0, diamond 1, film 2. A new order
    // would change the icons inside the texts.
    body.Add<InlineSprites>(
        std::vector{CurrencyIcon(QXCurrencyType::Token), CurrencyIcon(QXCurrencyType::Diamond), Skin("film")});
    const ButtonParts button = AddButton(body, "UpgradeButton", Inside(Anchor::Bottom, Vec2(0.f), {520.f, 200.f}),
                                         {.title = Translated<QXDynamicTranslator>(""), .fontSize = 62.f},
                                         Call(panel, &InfoPanel::TryUpgrade));
    panel._upgradeButton = button.Control;
    // The title was given this type of translator just above, and the two types must agree for the
    // lookup to find it.
    panel._upgradeButtonTextTranslator = TranslatorOf<QXDynamicTranslator>(button.Title);
    // The ad component shares the button with the panel, and gets the grey sheet that covers the
    // button's face.
    panel._rvThrobber->_button = button.Control;
    panel._rvThrobber->_buttonFade =
        AddImage(button.Face.Object(), "Fade", Stretched(), Skin("button", Hue::Grey), Palette::Ink.WithAlpha(0.6f))
            .Object();
}

} // namespace

QXLoadoutInfoPanel& BuildLoadoutPopup(RectTransform& popups) {
    RectTransform& root = AddBox(popups, "LoadoutInfo");
    // The panel sits on a child of the root, so that switching it off leaves the root active, and
    // with it the ad component.
    const Ref<InfoPanel> panel = AddBox(root, "Weapon").Add<InfoPanel>();
    // It switches itself on as it starts, which must be over before the popup first decides about it.
    panel->_rvThrobber = root.Add<QXRewardedAdButton>();
    const PopupParts popup =
        AddPopup(panel->Object(), "Popup", {.title = "", .size = PanelSize}, Call(*panel, &InfoPanel::Close));
    panel->_content = popup.Panel;
    panel->_weaponNameText = popup.Title;
    AddShowcase(*panel, popup.Body);
    AddStats(*panel, popup.Body);
    AddKills(*panel, popup.Body);
    AddUpgradeButton(*panel, popup.Body);
    // The popup was built under the panel's object, so this one switch hides all of it.
    panel->Object().SetActive(false);
    return *panel;
}

} // namespace Kitbag
