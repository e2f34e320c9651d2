/*
 * Builds the details popup of an item: a header with a large card, name, level and base stat, one
 * row for each rarity, and the buttons to equip, unequip and upgrade. BuildEquipmentPopup creates
 * the component first, so that the popup's close action and the buttons can be bound to it, and
 * the helpers then fill in its references. Texts and icons that depend on the item start empty.
 */
#include "games/kitbag/scenes/menu/EquipmentPopupBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/DruneEquipmentRarityDescriptionEntry.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/scenes/menu/EquipmentCardTemplate.h"
#include "games/kitbag/scenes/menu/UpgradeSparkles.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using Details = DruneEquipmentDetailsPopupUI;

constexpr Vec2 PanelSize{940.f, 1240.f};
constexpr float HeaderHeight = 280.f;
/// Where the texts beside the card begin.
constexpr float TextColumn = 300.f;
constexpr float RowHeight = 100.f;
constexpr float ButtonHeight = 170.f;

void AddPortrait(Details& details, RectTransform& header) {
    // A square of 270, which leaves 30 before the texts begin at 300.
    RectTransform& portrait = AddBox(header, "Portrait", Inside(Anchor::Left, Vec2(0.f), Vec2(HeaderHeight - 10.f)));
    details._itemCard = EquipmentCardTemplate().InstantiateUnder(portrait);
    // The template makes a card of its fixed size, 184; stretching it fills the portrait.
    details._itemCard->RT->Stretch();
    // Added after the card, so the sparkles are drawn over it.
    details._upgradeParticleSystem = AddUpgradeSparkles(portrait);
}

void AddBaseStat(Details& details, RectTransform& column) {
    RectTransform& well = AddWell(column, "BaseStat", BottomBand(5.f, 132.f));
    details._baseStatIcon = AddIcon(well, "Icon", Inside(Anchor::Left, {20.f, 0.f}, Vec2(88.f)), {});
    details._baseStatNameTranslator =
        AddTranslated<Translator>(well, "Name", Stretched(128.f, 12.f, 20.f, 74.f), "", Styles::Note.Left());
    RectTransform& values = AddRow(well, "Values", Stretched(128.f, 56.f, 20.f, 10.f), 8.f, Anchor::Left);
    // The label starts with no width, as the fitter below gives it that of its text. The gain
    // therefore follows right after the value, 8 away, however long the number is.
    details._baseStatValue = AddLabel(values, "Value", Sized(0.f, 66.f), "", Styles::Number.Sized(56.f));
    details._baseStatUpgradeDeltaValue =
        AddLabel(values, "Gain", Sized(0.f, 66.f), "", Styles::Number.Tinted(Palette::Green));
    // Runs over the children of the row, so a label added after this loop would keep its width of
    // 0.
    for (SceneObject* value : values.Children())
        value->Add<SizeFitter>(Fit::Width);
}

void AddHeader(Details& details, RectTransform& body) {
    RectTransform& header = AddBox(body, "Header", TopBand(0.f, HeaderHeight));
    // Measured from the top of the 280, the name takes 0 to 80, the level 78 to 132 and the base
    // stat 143 to 275, so a taller line needs the others moved.
    RectTransform& column = AddBox(header, "Texts", Stretched(TextColumn, 0.f, 0.f, 0.f));
    details._itemName = AddLabel(column, "Name", TopBand(0.f, 80.f), "", Styles::Heading.Sized(62.f).Left());
    details._levelTextTranslator = AddTranslated<QXDynamicTranslator>(
        column, "Level", TopBand(78.f, 54.f), "EquipmentLevel", Styles::Body.Left().Tinted(Palette::Gold));
    AddBaseStat(details, column);
    AddPortrait(details, header);
}

DruneEquipmentRarityDescriptionEntry& AddRarityRow(RectTransform& list, const DruneEquipableItemRarityConfig& rarity) {
    // The width is read from the list as the row is made, so the list has to have its size by
    // then; later changes do not reach the row.
    RectTransform& row = AddWell(list, rarity.RarityName, Sized(list.Size().x, RowHeight));
    auto& entry = row.Add<DruneEquipmentRarityDescriptionEntry>();
    // Only the address is kept, so the rarity has to live as long as the row.
    entry._rarityConfig = &rarity;
    entry._buffIconImage = AddIcon(row, "Icon", Inside(Anchor::Left, {104.f, 0.f}, Vec2(68.f)), {});
    // Drawn over the icon but under the bullet and the description, which are added after it, so
    // the cover fades only the icon and the well.
    entry._coverImage = AddImage(row, "Cover", Stretched(), Skin("well"), Colors::White.WithAlpha(0.6f));
    entry._bulletPointImage = AddIcon(row, "Bullet", Inside(Anchor::Left, {20.f, 0.f}, Vec2(64.f)), {});
    entry._descriptionText = AddLabel(row, "Description", Stretched(192.f, 6.f, 20.f, 6.f),
                                      Translated<QXDynamicTranslator>(""), Styles::Body.Left());
    // The translator came into being with the label above, and is fetched back by the same type.
    entry._descriptionTranslator = TranslatorOf<QXDynamicTranslator>(entry._descriptionText);
    entry._lockedTextColor = Color::Hex(0x8189ad);
    return entry;
}

void AddRarityRows(Details& details, RectTransform& body) {
    RectTransform& list = AddColumn(body, "Rarities", Stretched(0.f, HeaderHeight, 0.f, ButtonHeight), 14.f);
    // By reference, since AddRarityRow stores the address: a copy made by the loop would be gone
    // after each pass. Rows follow the order of the table.
    for (const DruneEquipableItemRarityConfig& rarity : EquipmentTables::Items().AllItemRarityConfigs)
        details._rarityDescriptions.push_back(AddRarityRow(list, rarity));
}

void AddButtons(Details& details, RectTransform& body) {
    RectTransform& row = AddRow(body, "Buttons", BottomBand(0.f, ButtonHeight));
    // The currency sprites are given once, on the row that holds all three buttons, rather than on
    // each button.
    row.Add<InlineSprites>(std::vector{CurrencyIcon(QXCurrencyType::Gold), CurrencyIcon(QXCurrencyType::Token),
                                       CurrencyIcon(QXCurrencyType::Diamond)});
    // Two buttons of 400 fit into the panel's 940 and three do not, so equip and unequip must not
    // be shown together.
    const Spot spot = Sized(400.f, ButtonHeight);
    details._equipButton = AddButton(row, "EquipButton", spot, {.title = Translated("EquipmentEquip")},
                                     Call(details, &Details::OnEquipButtonClicked))
                               .Control;
    details._unequipButton = AddButton(row, "UnequipButton", spot,
                                       {.hue = Hue::Blue, .title = Translated("EquipmentUnequip"), .fontSize = 56.f},
                                       Call(details, &Details::OnUnequipButtonClicked))
                                 .Control;
    const ButtonParts upgrade =
        AddButton(row, "UpgradeButton", spot, {.title = Translated("EquipmentUpgrade"), .price = ""},
                  Call(details, &Details::OnUpgradeButtonClicked));
    details._upgradeButton = upgrade.Control;
    details._upgradeCost = upgrade.Price;
}

} // namespace

DruneEquipmentDetailsPopupUI& BuildEquipmentPopup(RectTransform& popups) {
    auto& details = AddBox(popups, "EquipmentDetails").Add<Details>();
    const PopupParts popup = AddPopup(details.Object(), "Popup", {.title = Translated(""), .size = PanelSize},
                                      Call(details, &Details::ClosePopup));
    details._content = popup.Panel;
    details._rarityNameTranslator = TranslatorOf(popup.Title);
    // The title's label lies on its background, so the image is taken from the label's parent. The
    // popup's title has to keep that nesting, or the rarity's background is not found.
    details._rarityBGImage = popup.Title.Object().Parent()->Get<Image>();
    AddRarityRows(details, popup.Body);
    AddHeader(details, popup.Body);
    AddButtons(details, popup.Body);
    // It is the outer object with the component that is hidden, not the popup inside, so
    // activating that one object shows everything.
    details.Object().SetActive(false);
    return details;
}

} // namespace Kitbag
