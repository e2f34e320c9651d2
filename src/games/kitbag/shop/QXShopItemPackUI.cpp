/*
 * Sells packs for diamonds straight from a shop card, matching prices, buttons, texts and rewards
 * by index. Each change of the diamond balance refreshes the buttons. A purchase takes the
 * diamonds first and then passes the reward on as a custom reward event.
 */
#include "games/kitbag/shop/QXShopItemPackUI.h"

#include "engine/core/Format.h"
#include "framework/feedback/SoundManager.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

namespace Kitbag {

void QXShopItemPackUI::Setup(const ShopOfferConfig& config) {
    ShopOfferUI::Setup(config);
    RefreshPacks();
    QXCurrencyManager::OnDiamondChanged.Subscribe(this, &QXShopItemPackUI::RefreshPacks);
}

void QXShopItemPackUI::RefreshPacks() {
    for (std::size_t i = 0; i < _diamondPrices.size(); ++i) {
        _purchaseTexts[i]->SetText(ToText(_diamondPrices[i]));
        _packButtons[i]->SetInteractable(QXCurrencyManager::Diamond() >= _diamondPrices[i]);
    }
}

void QXShopItemPackUI::TryPurchaseReward(std::size_t index) {
    // Tests the balance itself instead of relying on the button's state; a balance equal to the
    // price is enough.
    if (index >= std::min(_rewardConfigs.size(), _diamondPrices.size()) ||
        QXCurrencyManager::Diamond() < _diamondPrices[index])
        return;
    // The negative amount spends. For an OfferID of "packs", index 1 is recorded as "packs_1".
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, -_diamondPrices[index], {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::EquipmentPack, Format("{0}_{1}", Config->OfferID, index));
    QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(false);
    ShopController::TriggerCustomRewardEvent({_rewardConfigs[index]});
    SoundManager::PlayClip("EquipmentPackClaim", {.volume = 0.5f});
}

} // namespace Kitbag
