/*
 * Carries a store purchase from the button press to the caller's callback. The object registers as
 * the publisher's purchase delegate, at once if the store is ready or else when its status says
 * so. BuyProduct then marks a purchase as pending, raises the overlay and asks the store; success
 * and failure both end in FinishPurchase, which calls back and clears that state.
 */
#include "games/kitbag/economy/QXIAPWrapper.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "publisher/Services.h"

namespace Kitbag {
using namespace Publisher;

namespace {

constexpr float OverlayFadeSeconds = 0.4f;

} // namespace

StoreStatus QXIAPWrapper::GetIAPStatus() {
    return Services::Current().GetStoreStatus();
}

void QXIAPWrapper::SingletonStarted() {
    // A store that is ready already may send no further status change, so waiting for one could
    // last for ever.
    if (GetIAPStatus().IsInitialized())
        return Initialize();
    Log::Info("[IAP] Zelkov IAP not initialized, subscribing to status update");
    Services::Current().StoreStatusChanged.Subscribe(this, &QXIAPWrapper::OnStoreStatusChanged);
}

void QXIAPWrapper::OnStoreStatusChanged(StoreStatus status) {
    if (!status.IsInitialized())
        return;
    // Unsubscribed first, so later status changes do not initialize again.
    Services::Current().StoreStatusChanged.Unsubscribe(this);
    Initialize();
}

void QXIAPWrapper::Initialize() {
    Log::Info("[IAP] Zelkov IAP initialized");
    Services::Current().RegisterPurchaseDelegate(this);
}

void QXIAPWrapper::BuyProduct(const std::string& productId, PurchaseCallback purchaseCallback) {
    if (_purchasePending) {
        Log::Info("[IAP] Another purhcase is pending, skipping purchase");
        return;
    }
    // The flag and the callback are in place before the store is asked, so an answer finds both
    // ready.
    _purchasePending = true;
    ToggleIapPendingScreen(true);
    _purchaseDelegate = std::move(purchaseCallback);
    Log::Info("[IAP] Initiating purchase: {}", productId);
    // A store that never became ready refuses; unheard, that would leave the overlay up for good.
    Services::Current().RegisterPurchaseDelegate(this);
    Services::Current().Purchase(productId);
}

std::string QXIAPWrapper::GetLocalCurrency() {
    // Only a code that was found is kept. While the store has no price for the test product, the
    // result is empty and the next call asks again.
    if (_localCurrencyISO.empty())
        _localCurrencyISO = Services::Current().GetPriceInfo(_testProductId).value_or(PriceInfo{}).IsoCurrencyCode;
    return _localCurrencyISO;
}

bool QXIAPWrapper::OnPurchaseComplete(const ProductReceivedInfo& product, PurchaseValidation) {
    Log::Info("[IAP] Purchase complete: {}", product.ProductId);
    FinishPurchase(product, true);
    return true;
}

void QXIAPWrapper::OnPurchaseFailure(PurchaseFailureReason reason, const ProductReceivedInfo& product,
                                     const std::string&) {
    Log::Info("[IAP] Purchase failed: {}, reason: {}", product.ProductId, NameOf(reason));
    FinishPurchase(product, false);
}

void QXIAPWrapper::OnInitializeSuccess() {
    Log::Info("[IAP] Init success");
}

void QXIAPWrapper::OnInitializeFailure(InitializationFailureReason reason) {
    Log::Info("[IAP] Init failure: {}", NameOf(reason));
}

void QXIAPWrapper::FinishPurchase(const ProductReceivedInfo& product, bool success) {
    // The member is emptied before the call, so one callback cannot run twice. The pending flag is
    // still set meanwhile, so a BuyProduct made from inside the callback is skipped.
    if (const PurchaseCallback callback = std::exchange(_purchaseDelegate, {}))
        Guarded([&] { callback(product, success); });
    _purchasePending = false;
    ToggleIapPendingScreen(false);
}

void QXIAPWrapper::ToggleIapPendingScreen(bool on) {
    // Without a fader, purchases still work, just with no overlay.
    if (!_iapPendingFader)
        return;
    const auto setShown = [fader = _iapPendingFader](bool shown) {
        fader->SetBlocksPresses(shown);
        fader->Object().SetActive(shown);
    };
    // Stops a fade-out that is still running, whose completion would otherwise hide an overlay
    // that has just been raised again.
    _iapPendingTween.Kill();
    _iapPendingTween = FadeTo(_iapPendingFader, on ? 1.f : 0.f, OverlayFadeSeconds).RealTime();
    // Raising blocks presses from the first frame, while the overlay is still transparent.
    // Lowering keeps blocking until the fade has ended. Both run in real time, so a paused game
    // does not hold them up.
    if (on) {
        setShown(true);
        _iapPendingTween.From(0.f);
    } else {
        _iapPendingTween.OnComplete([setShown] { setShown(false); });
    }
}

} // namespace Kitbag
