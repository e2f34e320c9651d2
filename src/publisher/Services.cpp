/*
 * Creates the local services on first use, under the persistent root, and hands out that one
 * object afterwards.
 */
#include "publisher/Services.h"

#include "engine/scene/Scenes.h"
#include "publisher/local/LocalServices.h"

namespace Publisher {

void Services::RegisterContent() {
    ProductTable::Register();
}

Services& Services::Current() {
    static Ref<LocalServices> services;
    if (!services) {
        // Stored before the start-up runs, so a nested call finds this object and does not create
        // a second.
        services = Scenes::PersistentRoot().AddChild("Publisher").Add<LocalServices>();
        services->StartUp();
    }
    return *services;
}

std::string Services::GetLocalizedPrice(std::string_view productId) const {
    return GetPriceInfo(productId).value_or(PriceInfo{}).Text;
}

} // namespace Publisher
