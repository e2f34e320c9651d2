/*
 * Sells one diamond offer through the store and credits the diamonds itself. OnStart() looks the
 * offer up by _offerID and fills the card, a click starts the purchase, and a successful answer
 * runs GrantDiamonds(). Both the purchase and the grant read _offerConfig, so they depend on that
 * lookup.
 */
#include "games/kitbag/shop/QXSingleOfferUI.h"

#include "engine/core/Log.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/shop/QXDiamondPurchasePopup.h"
#include "games/kitbag/shop/ShopItemIds.h"
#include "publisher/Services.h"

namespace Kitbag {

void QXSingleOfferUI::OnStart() {
    _priceText->SetText(Publisher::Services::Current().GetLocalizedPrice(_offerID));
    const ShopOfferConfig* offer = ShopController::GetOffer(_offerID);
    if (!offer) {
        // A remote configuration may have dropped it, and the card would then take money for nothing.
        Log::Warning("[Shop] There is no offer \"{}\".", _offerID);
        return Object().SetActive(false);
    }
    // A copy is kept, so the later click and grant do not go back to the table's pointer.
    _offerConfig = *offer;
    _icon->SetSprite(ShopController::Looks.Icon(offer->SpriteName));
    _titleText->SetText(offer->OfferName);
}

void QXSingleOfferUI::OnPurchaseButtonClicked() {
    const Action grant = Call(*this, &QXSingleOfferUI::GrantDiamonds);
    QXIAPWrapper::Instance()->BuyProduct(_offerConfig.OfferID, [grant](const auto&, bool success) {
        if (success)
            grant();
    });
}

void QXSingleOfferUI::GrantDiamonds() {
    for (const ShopItemConfig& item : _offerConfig.AllItems) {
        // An offer can list several items; those that are not gems are passed over here.
        if (item.ItemID != ShopItemIds::Gem)
            continue;
        QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, item.Amount, {}, QXCurrencyType::IAP,
                                       QXCurrencyPlacement::InGameGemPopup, _offerConfig.OfferID);
        PlayPurchaseBurst(*this, QXCurrencyType::Diamond, item.Amount, _gemSprite, _gemRect);
    }
    // Raised once for the purchase, after the loop, however many gem items were credited.
    QXDiamondPurchasePopup::OnPurchaseCompleted.Raise();
}

} // namespace Kitbag
