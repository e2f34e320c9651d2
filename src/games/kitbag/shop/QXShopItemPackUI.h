#pragma once

#include "engine/ui/Button.h"
#include "framework/shop/ShopOfferUI.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// A card of equipment packs, which are paid in diamonds and pass the transaction log by.
class QXShopItemPackUI : public ShopOfferUI {
public:
    // One entry in each for every pack.
    ShopItems _rewardConfigs;
    std::vector<int> _diamondPrices;
    std::vector<Ref<Button>> _packButtons;
    std::vector<Ref<Label>> _purchaseTexts;

    void Setup(const ShopOfferConfig& config) override;
    void TryPurchaseReward(std::size_t index);

private:
    void RefreshPacks();
};

} // namespace Kitbag
