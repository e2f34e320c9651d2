/*
 * Builds the cards that the shop's sections and the diamond popup show, in two basic shapes. The
 * small shape is a bare look, whose parts are returned for the caller to wire to a component of
 * its choice. The wide shape is a template that creates the component itself and wires what such
 * cards share. The public functions start from one of these and add badges, timers or advert
 * icons. Prices, names and pictures mostly start empty, to be filled through the references stored
 * on the component.
 */
#include "games/kitbag/scenes/shop/OfferCards.h"

#include "framework/shop/ShopController.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/shop/QXShopItemPackUI.h"
#include "games/kitbag/shop/ShopTables.h"

namespace Kitbag {
namespace {

constexpr Vec2 WideCardSize{WideCardWidth, 430.f};
// Two of these and the row's gap of 20 fill a wide card exactly: 2 * 490 + 20 = 1000.
constexpr Vec2 PackCardSize{490.f, 520.f};
constexpr float BuyButtonHeight = 104.f;
constexpr float SpinnerDegreesPerSecond = -360.f;
constexpr int WideCardItemCount = 3;

// Stores the button's root object and not its Button control. It takes the base card type, so
// fields that belong to a derived card, such as _purchaseButton, must be set by the caller.
void WireBuyButton(ShopOfferUI& card, const ButtonParts& buy) {
    buy.Control.ClickAction = Call(card, &ShopOfferUI::OnBuyButtonTapped);
    card.BuyButton = buy.Root;
    card.PriceText = buy.Price;
    card.CurrencyIcon = buy.Icon;
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// Both icons share the middle of the button's face, so the pending one starts hidden. It turns a
// full circle each second while it is shown.
void AddAdvertIcons(ShopOfferUI& card, SceneObject& face) {
    card.AdIcon = AddIcon(face, "AdIcon", At({0.f, 6.f}, Vec2(72.f)), Skin("film")).Object();
    card.AdPending = Hidden(AddIcon(face, "AdPending", At({0.f, 6.f}, Vec2(64.f)), Skin("spinner")).Object());
    card.AdPending->Add<Spin>(SpinnerDegreesPerSecond);
}

void AddTags(QXShopOfferUI& card, RectTransform& root) {
    const SignParts sale = AddTag(root, "Sale", At(Anchor::Bottom, {0.f, 160.f}, {140.f, 58.f}), "", Hue::Purple);
    card.SaleTag = sale.Root;
    card.SaleText = sale.Text;
    const SignParts callout = AddBadge(root, "Callout", At(Anchor::TopRight, {-46.f, -124.f}, Vec2(124.f)), "");
    card.OfferBadge = callout.Root;
    card.OfferBadgeText = callout.Text;
    // The two tags use the same spot and both start hidden; showing both at once would put one on
    // top of the other.
    constexpr Spot TagSpot = At(Anchor::Top, {0.f, 0.f}, {280.f, 58.f});
    card._hotTag = Hidden(AddTag(root, "Hot", TagSpot, Translated("Shop.Hot")).Root);
    card._bestValueTag = Hidden(AddTag(root, "BestValue", TagSpot, Translated("Shop.BestValue"), Hue::Yellow).Root);
}

void AddItems(ShopOfferUI& card, RectTransform& root) {
    // Three wells of 196 and two gaps of 14 take 616 of the row's 620, so a higher item count
    // needs narrower wells.
    RectTransform& row = AddRow(root, "Items", Inside(Anchor::TopRight, {30.f, 96.f}, {620.f, 176.f}), 14.f);
    for (int i = 0; i < WideCardItemCount; ++i) {
        RectTransform& well = AddWell(row, "Item" + std::to_string(i), Sized(196.f, 176.f));
        card.ItemIcons.emplace_back(AddIcon(well, "Icon", TopBand(12.f, 112.f, 12.f), {}));
        card.ItemNameTexts.emplace_back(AddLabel(well, "Amount", BottomBand(8.f, 54.f, 8.f), "", Styles::Number));
    }
}

// Card must derive from ShopOfferUI, because the items and the buy button are wired through that
// type. The concrete type is returned, so that callers can go on to set fields that the base does
// not have.
template <class Card>
Card& AddWideCard(SceneObject& parent, Hue hue, const Caption& title) {
    RectTransform& root = AddImage(parent, "Offer", At(Vec2(0.f), WideCardSize), Skin("card", hue)).GetRect();
    Card& card = root.Add<Card>();
    card.ThemeBG = AddRays(root, "Rays", At(Anchor::Left, {186.f, 0.f}, Vec2(370.f)));
    card.OfferIcon = AddIcon(root, "Picture", At(Anchor::Left, {186.f, 0.f}, {320.f, 256.f}), {});
    AddLabel(root, "Title", Inside(Anchor::TopRight, {30.f, 20.f}, {620.f, 72.f}), title, Styles::Heading);
    AddItems(card, root);
    const Spot buySpot = Inside(Anchor::BottomRight, {32.f, 30.f}, {300.f, 116.f});
    WireBuyButton(card, AddButton(root, "BuyButton", buySpot, {.price = ""}));
    return card;
}

constexpr Spot CornerBadgeSpot = At(Anchor::TopLeft, {76.f, -66.f}, Vec2(180.f));
constexpr Spot BesideButtonSpot = At(Anchor::BottomRight, {-496.f, 90.f}, {290.f, 76.f});

// Adds one pack to lists that run in parallel: rewards, prices, buttons and price texts. The index
// is read before anything is pushed, so it equals the place that this pack gets in them. The first
// pack has index 0 and a blue card; later ones are purple. All four lists must grow together, or a
// tap would buy with another pack's data.
void AddPack(QXShopItemPackUI& card, RectTransform& row, const EquipmentPackOffer& pack) {
    const std::size_t index = card._rewardConfigs.size();
    const OfferCardParts parts =
        AddOfferCardLook(row, "Pack" + std::to_string(index), PackCardSize, index == 0 ? Hue::Blue : Hue::Purple,
                         CurrencyIcon(QXCurrencyType::Diamond));
    // The look makes its title without a translation, so the pack's own key is attached here.
    parts.Title.Object().Add<Translator>(pack.TitleKey)._onEnable = true;
    parts.Picture.SetSprite(ShopController::Looks.Icon(pack.Reward.SpriteName));
    AddBadge(parts.Root, "Count", At(Anchor::Right, {-88.f, -50.f}, Vec2(140.f)), pack.Reward.ItemName, Hue::Yellow);
    // The index is bound by value now; reordering the lists later would leave the buttons pointing
    // at the wrong packs.
    parts.Buy.Control.ClickAction = Call(card, &QXShopItemPackUI::TryPurchaseReward, index);
    card._rewardConfigs.push_back(pack.Reward);
    card._diamondPrices.push_back(pack.DiamondPrice);
    card._packButtons.emplace_back(parts.Buy.Control);
    card._purchaseTexts.push_back(parts.Buy.Price);
}

} // namespace

OfferCardParts AddOfferCardLook(SceneObject& parent, std::string name, Vec2 size, Hue hue, Sprite priceIcon) {
    RectTransform& root = AddImage(parent, std::move(name), At(Vec2(0.f), size), Skin("card", hue)).GetRect();
    Image& glow = AddIcon(root, "Glow", Stretched(8.f, 60.f, 8.f, 96.f), Skin("glow"));
    Image& picture = AddIcon(root, "Picture", Stretched(22.f, 100.f, 22.f, 140.f), {});
    Label& title = AddLabel(root, "Title", TopBand(30.f, 72.f, 20.f), "", Styles::Heading.Sized(60.f).OneLine());
    // The parts are matched by position. Glow and picture have the same type, so swapping them
    // would still compile. The button is created while this list is evaluated, and so becomes the
    // last child.
    return {root, title, glow, picture,
            AddButton(root, "BuyButton", BottomBand(28.f, BuyButtonHeight, 22.f), {.price = "", .icon = priceIcon})};
}

QXShopOfferUI& AddOfferCard(SceneObject& parent, Hue hue) {
    const OfferCardParts parts =
        AddOfferCardLook(parent, "Offer", OfferCardSize, hue, CurrencyIcon(QXCurrencyType::Diamond));
    auto& card = parts.Root.Add<QXShopOfferUI>();
    card.OfferNameText = parts.Title;
    card.ThemeBG = parts.Glow;
    card.OfferIcon = parts.Picture;
    card._purchaseButton = parts.Buy.Control;
    WireBuyButton(card, parts.Buy);
    AddAdvertIcons(card, parts.Buy.Face.Object());
    AddTags(card, parts.Root);
    return card;
}

// An ordinary currency card with a ticked well laid over its buy button. The well uses the same
// band as the button in the small look, so a change to one must be made to the other.
QXShopOfferUI& AddDailyCard(SceneObject& parent) {
    QXShopOfferUI& card = AddOfferCard(parent, Hue::Yellow);
    RectTransform& taken = AddWell(card.Object(), "Taken", BottomBand(28.f, BuyButtonHeight, 22.f));
    AddIcon(taken, "Check", Stretched(14.f), Skin("check"));
    card.CompleteImage = taken;
    return card;
}

ShopBundleUI& AddBundleCard(SceneObject& parent) {
    auto& card = AddWideCard<ShopBundleUI>(parent, Hue::Purple, Translated("Shop.Bundle"));
    const SignParts bonus = AddBadge(card.Object(), "Bonus", CornerBadgeSpot, "");
    card.OfferBadge = bonus.Root;
    card.OfferBadgeText = bonus.Text.SetFontSize(Styles::Small.Size);
    card._originalPriceText = AddLabel(card.Object(), "OriginalPrice", BesideButtonSpot, "", Styles::Number);
    // The stroke is a child of the price label, so the old price and the line through it are
    // shown, hidden and moved as one.
    AddImage(card._originalPriceText->Object(), "Stroke", Sized(170.f, 7.f), {}, Palette::Red);
    return card;
}

QXShopOfferUI& AddTimedCard(SceneObject& parent) {
    auto& card = AddWideCard<QXShopOfferUI>(parent, Hue::Red, Translated("Shop.TimedOffer"));
    const SignParts sale = AddBadge(card.Object(), "Sale", CornerBadgeSpot, "", Hue::Yellow);
    card.SaleTag = sale.Root;
    card.SaleText = sale.Text;
    card.OfferDurationText = AddCounter(card.Object(), "Timer", BesideButtonSpot, "kitbag/art/icons/clock").Value;
    // The shared wiring stored the button's object, so the control is fetched back from it here.
    card._purchaseButton = card.BuyButton->Get<Button>();
    return card;
}

// One component on the row sells all the packs, in the order of the table. To the shop the whole
// row counts as a single offer, which is why it is as wide as a wide card.
ShopOfferUI& AddEquipmentPacksCard(SceneObject& parent) {
    RectTransform& row = AddRow(parent, "Offer", Sized(WideCardWidth, PackCardSize.y), 20.f);
    auto& card = row.Add<QXShopItemPackUI>();
    for (const EquipmentPackOffer& pack : ShopTables::Extras().EquipmentPacks)
        AddPack(card, row, pack);
    return card;
}

// The plain offer component has no button, price or icon set, so whatever is built on the card
// must do its own selling. The height is the caller's, as the content differs.
RectTransform& AddCarrierCard(SceneObject& parent, float height) {
    return AddBox(parent, "Offer", Sized(WideCardWidth, height)).Add<ShopOfferUI>().GetRect();
}

} // namespace Kitbag
