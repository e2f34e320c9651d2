#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/SceneSingleton.h"
#include "games/kitbag/Namespaces.h"
#include "publisher/Purchases.h"

namespace Engine {
class CanvasGroup;
}

namespace Kitbag {

/// Lets one store purchase be pending at a time, behind an overlay that takes all presses.
class QXIAPWrapper : public SceneSingleton<QXIAPWrapper>, public Publisher::PurchaseDelegate {
public:
    using PurchaseCallback = std::function<void(const Publisher::ProductReceivedInfo& info, bool success)>;

    Ref<CanvasGroup> _iapPendingFader;
    /// Any product: its price tells the currency of the player's store.
    std::string _testProductId;

    static Publisher::StoreStatus GetIAPStatus();

    /// The callback runs once, in a later frame, perhaps after its scene has gone. While another purchase is pending
    /// it never runs.
    void BuyProduct(const std::string& productId, PurchaseCallback purchaseCallback);
    bool IsPurchasePending() const { return _purchasePending; }
    std::string GetLocalCurrency();

    bool OnPurchaseComplete(const Publisher::ProductReceivedInfo& product, Publisher::PurchaseValidation) override;
    void OnPurchaseFailure(Publisher::PurchaseFailureReason reason, const Publisher::ProductReceivedInfo& product,
                           const std::string& description) override;
    void OnInitializeSuccess() override;
    void OnInitializeFailure(Publisher::InitializationFailureReason reason) override;

protected:
    void SingletonStarted() override;

private:
    void OnStoreStatusChanged(Publisher::StoreStatus status);
    void Initialize();
    void FinishPurchase(const Publisher::ProductReceivedInfo& product, bool success);
    void ToggleIapPendingScreen(bool on);

    PurchaseCallback _purchaseDelegate;
    bool _purchasePending = false;
    Tween _iapPendingTween;
    std::string _localCurrencyISO;
};

} // namespace Kitbag
