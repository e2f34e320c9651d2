/*
 * The interface to in-app purchases: a product is bought by its id, with a callback and two events
 * for the outcome, and its details can be looked up.
 */
#pragma once

#include "framework/core/IAPInfo.h"
#include "framework/core/managers/IManager.h"

#include <optional>

namespace Drune {

using IAPResult = std::function<void(const IAPInfo& info, bool success)>;

class IIAPManager : public IManager {
public:
    Event<const IAPInfo&> PurchaseCompleted;
    Event<const IAPInfo&, const std::string&> PurchaseFailed;

    virtual void BuyProduct(const std::string& id, IAPResult callback, const std::string& source) = 0;
    // May be empty, so callers have to cope with a product that has no details.
    virtual std::optional<IAPInfo> GetProductInfo(const std::string& id) const = 0;
};

} // namespace Drune
