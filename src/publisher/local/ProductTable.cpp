#include "publisher/local/ProductTable.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Format.h"

namespace Publisher {
namespace {

constexpr const char* Path = "publisher/products.json";

} // namespace

void Product::Fields(Record& record) {
    // Title and price must be present; `RemovesAds` may be left out and is then false.
    record.Required("Title", Title).Required("Price", Price)("RemovesAds", RemovesAds);
    record.Check(Price > 0.0, "the price must be above 0");
}

void ProductTable::Register() {
    Assets::Register<ProductTable>(Path, [] { return Content::Load<ProductTable>(Path); });
}

const ProductTable& ProductTable::Get() {
    // Registers on first use, so callers need no earlier call to `Register`.
    if (!Assets::Exists(Path))
        Register();
    return Assets::Load<ProductTable>(Path);
}

PriceInfo ProductTable::PriceOf(const Product& product) const {
    // Only the text is rounded: with "$", 2.5 gives "$2.50", while the number stays 2.5.
    return {product.Price, IsoCurrencyCode, CurrencySymbol + ToText(product.Price, "F2")};
}

void ProductTable::Fields(Record& record) {
    record.Required("IsoCurrencyCode", IsoCurrencyCode).Required("CurrencySymbol", CurrencySymbol);
    record.Required("Products", Products);
}

} // namespace Publisher
