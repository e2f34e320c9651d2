#pragma once

#include "engine/scene/Component.h"
#include "framework/shop/IShopHost.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Connects the framework's shop to the purchase wrapper and to the player's diamonds.
class ShopHost : public Component, public IShopHost {
public:
    bool IsStoreReady() const override;
    void BuyProduct(const std::string& storeId, Callback onResult) override;
    int Balance() const override;
    void PayFor(const ShopOfferConfig& offer) override;
};

} // namespace Kitbag
