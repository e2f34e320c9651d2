/*
 * Answers the framework's shop with this game's store status, store purchases and diamond balance.
 * It keeps no state of its own; each call goes straight to the purchase wrapper or the currency
 * code.
 */
#include "games/kitbag/shop/ShopHost.h"

#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXIAPWrapper.h"

namespace Kitbag {

bool ShopHost::IsStoreReady() const {
    return QXIAPWrapper::GetIAPStatus().IsInitialized();
}

void ShopHost::BuyProduct(const std::string& storeId, Callback onResult) {
    QXIAPWrapper::Instance()->BuyProduct(storeId, [onResult](const auto&, bool success) { onResult(success); });
}

int ShopHost::Balance() const {
    return QXCurrencyManager::Diamond();
}

void ShopHost::PayFor(const ShopOfferConfig& offer) {
    // A payment is booked as a negative gain, so an offer of 200 adds -200 diamonds.
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, -offer.InGameCurrencyAmount, {}, QXCurrencyType::None,
                                   QXCurrencyPlacement(offer.qxCurrencyPlacementType), offer.OfferID);
    QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(false);
}

} // namespace Kitbag
