/*
 * Logs the outcome of purchase attempts, and lets two keys open and close the shop through the
 * controller's static methods.
 */
#include "framework/shop/Demo.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/shop/ShopController.h"

namespace Drune {

void Demo::OnStart() {
    ShopController::PurchaseAttemptEvent.Subscribe(
        this, [](const ShopOfferConfig* offer, const ShopItems& items, bool success) {
            // A custom reward arrives without an offer, and a refused attempt with no items, so
            // the latter logs nothing.
            if (offer && success)
                Log::Info("{} Purchased", offer->OfferName);
            for (const ShopItemConfig& item : items)
                Log::Info("{} Added To Inventory", item.ItemName);
        });
}

void Demo::OnFrame() {
    if (Input::KeyWentDown("Space"))
        ShopController::OpenShop(true);
    if (Input::KeyWentDown("A"))
        ShopController::CloseShop(true);
}

} // namespace Drune
