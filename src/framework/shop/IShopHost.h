#pragma once

#include "framework/shop/ShopOfferConfig.h"

#include <functional>

namespace Drune {
using namespace Engine;

/// What the shop needs of the game that it stands in: the way to the store, and the player's purse.
class IShopHost {
public:
    using Callback = std::function<void(bool success)>;

    virtual ~IShopHost() = default;

    virtual bool IsStoreReady() const = 0;
    virtual void BuyProduct(const std::string& storeId, Callback onResult) = 0;

    /// Of the currency in which `InGameCurrency` offers are priced.
    virtual int Balance() const = 0;
    virtual void PayFor(const ShopOfferConfig& offer) = 0;
};

} // namespace Drune
