/*
 * Builds the popup that offers diamonds during a battle, with a pitch above and a row of cards
 * below. The cards come from the ids in the shop tables, and each gets its own offer component,
 * which its buy button calls. The popup component sits on the root, receives the parts that it
 * shows and hides, and is stored on the game for other code to reach.
 */
#include "games/kitbag/scenes/shop/DiamondPopupBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/scenes/shop/OfferCards.h"
#include "games/kitbag/shop/QXDiamondPurchasePopup.h"
#include "games/kitbag/shop/QXSingleOfferUI.h"
#include "games/kitbag/shop/ShopTables.h"

namespace Kitbag {
namespace {

// Three cards with two gaps of 14 take 3 * 296 + 28 = 916 of the popup's 1010; a fourth would need
// 1226.
constexpr Vec2 CardSize{296.f, 420.f};

void AddOffer(RectTransform& row, const std::string& offerId, RectTransform& counter) {
    const OfferCardParts parts = AddOfferCardLook(row, offerId, CardSize, Hue::Blue);
    auto& offer = parts.Root.Add<QXSingleOfferUI>();
    offer._offerID = offerId;
    offer._priceText = parts.Buy.Price;
    offer._icon = parts.Picture;
    offer._titleText = parts.Title;
    offer._gemSprite = CurrencyIcon(QXCurrencyType::Diamond);
    offer._gemRect = counter;
    parts.Buy.Control.ClickAction = Call(offer, &QXSingleOfferUI::OnPurchaseButtonClicked);
}

} // namespace

void BuildDiamondPopup(const BattleStage& stage) {
    // The close button is held back at first, so a tap beside the panel does not close it either.
    const PopupParts parts =
        AddPopup(stage.Popups, "DiamondPopup", {.title = Translated("Shop.NeedDiamonds"), .size = {1010.f, 720.f}});
    auto& popup = parts.Root.Add<QXDiamondPurchasePopup>();
    parts.Close->ClickAction = Call(popup, &QXDiamondPurchasePopup::ClosePopup);
    AddLabel(parts.Body, "Pitch", TopBand(0.f, 110.f), Translated("Shop.NeedDiamonds.Pitch"));
    RectTransform& row = AddRow(parts.Body, "Offers", BottomBand(0.f, CardSize.y), 14.f);
    // The counter's icon is found by its path, so renaming either part in the HUD breaks this
    // line.
    for (const std::string& offerId : ShopTables::Extras().BattleOffers)
        AddOffer(row, offerId, *stage.Hud.Find("DiamondCounter/Icon")->AsRect());

    popup._closeButton = parts.Close->Object();
    popup._fadeBG = parts.Dimmer.Object();
    popup._content = parts.Panel;
    // The dimmer and the panel are hidden separately; the root that carries the popup component is
    // not switched off here.
    popup._fadeBG->SetActive(false);
    popup._content->SetActive(false);
    stage.Game.DiamondPurchasePopup = popup;
}

} // namespace Kitbag
