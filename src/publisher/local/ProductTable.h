#pragma once

#include "engine/core/Record.h"
#include "publisher/Purchases.h"

namespace Publisher {
using namespace Engine;

struct Product {
    std::string Title;
    double Price = 0.0;
    /// Once it is bought there are no more interstitials.
    bool RemovesAds = false;

    void Fields(Record& record);
};

/// What the stand-in's store sells.
struct ProductTable {
    std::string IsoCurrencyCode;
    std::string CurrencySymbol;
    /// By product id.
    OrderedMap<std::string, Product> Products;

    static void Register();
    static const ProductTable& Get();

    PriceInfo PriceOf(const Product& product) const;
    void Fields(Record& record);
};

} // namespace Publisher
