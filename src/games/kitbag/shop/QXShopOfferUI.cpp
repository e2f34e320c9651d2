/*
 * Fills an offer card and, for offers paid in diamonds, ties its button to the balance. Setup()
 * checks once and then subscribes to diamond changes, so the button follows later earnings and
 * spending.
 */
#include "games/kitbag/shop/QXShopOfferUI.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"

namespace Kitbag {
namespace {

constexpr std::string_view HotOfferName = "200";
constexpr std::string_view BestValueOfferName = "5500";

} // namespace

void QXShopOfferUI::Setup(const ShopOfferConfig& config) {
    // The base goes first because RefreshAffordability() reads Config, which this class does not
    // set itself.
    ShopOfferUI::Setup(config);
    if (config.BuyMethod == ShopOfferConfig::PurchaseMethod::InGameCurrency) {
        RefreshAffordability();
        QXCurrencyManager::OnDiamondChanged.Subscribe(this, &QXShopOfferUI::RefreshAffordability);
    }
    Show(_hotTag, config.OfferName == HotOfferName);
    Show(_bestValueTag, config.OfferName == BestValueOfferName);
}

void QXShopOfferUI::RefreshAffordability() {
    _purchaseButton->SetInteractable(QXCurrencyManager::Diamond() >= Config->InGameCurrencyAmount);
}

void QXShopOfferUI::OnBuyButtonClicked(bool free) {
    ShopOfferUI::OnBuyButtonClicked(free);
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

} // namespace Kitbag
