#pragma once

#include <string>

namespace Drune {

/// One store product, or one purchase of it.
struct IAPInfo {
    std::string ProductID;
    std::string CurrencyCode;
    double CurrencyAmount = 0.0;
    std::string LocalizedTitle;
    std::string LocalizedPriceString;
    std::string TransactionID;
    std::string Receipt;
};

} // namespace Drune
