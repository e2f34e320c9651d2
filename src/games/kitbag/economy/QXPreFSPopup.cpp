/*
 * Runs the no-ads offer: it fades in, pops its parts in one after another, starts the purchase and
 * reports the outcome. Show stores the callback and Answer hands it the result. A successful
 * purchase grants the rewards first and then answers true.
 */
#include "games/kitbag/economy/QXPreFSPopup.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr float PopSeconds = 0.4f;
constexpr float SecondsBetweenParts = 0.2f;

void Grant(const OrderedMap<QXCurrencyType, int>& rewards) {
    // The index starts at 0 and the reported level at 1, so the first world is sent as "1".
    const std::string level = ToText(QXWorldSelectorUI::CurrentWorldIndex() + 1);
    for (const auto& [currency, amount] : rewards)
        QXCurrencyManager::AddCurrency(currency, amount, level, QXCurrencyType::None, QXCurrencyPlacement::NoAdsPack,
                                       "iap");
    // The counters do not follow the balances by themselves, so they are updated once everything
    // is added.
    QXCurrencyUI::UpdateAllInstant();
}

} // namespace

void QXPreFSPopup::Show(std::function<void(bool)> resultCallback) {
    _resultCallback = std::move(resultCallback);
    _priceText->SetText(Publisher::Services::Current().GetLocalizedPrice(_noAdsOfferId));
    // Shrunk to nothing before the fade starts, so that the parts stay unseen until PopInParts.
    for (const Ref<Transform>& part : _popupTransforms)
        part->SetLocalScale(0.f);
    // In real time: the settings may pause the game just now, and cannot be closed from under this popup.
    FadeTo(_pendingFade, 1.f, FadeSeconds).From(0.f).RealTime().OnComplete(Call(*this, &QXPreFSPopup::PopInParts));
}

void QXPreFSPopup::PopInParts() {
    // Part 0 starts at once and part 2 after 0.4 s, ending at 0.8 s. Each starts before the
    // previous one has finished.
    for (std::size_t i = 0; i < _popupTransforms.size(); ++i)
        ScaleTo(_popupTransforms[i], 1.f, PopSeconds)
            .With(Ease::OutBack)
            .RealTime()
            .Delay(float(i) * SecondsBetweenParts);
}

void QXPreFSPopup::OnPurchaseNoAdsClicked() {
    // What was paid for is granted even if the popup has gone by the time the store answers.
    const auto onResult = [popup = Ref(this), rewards = _offerRewards](const auto&, bool success) {
        // A failed purchase leaves the popup open and its callback unused, so the player can try
        // again.
        if (!success)
            return;
        Grant(rewards);
        if (popup)
            popup->Answer(true);
    };
    QXIAPWrapper::Instance()->BuyProduct(_noAdsOfferId, onResult);
}

void QXPreFSPopup::Answer(bool wasBought) {
    // Emptied before the call, so only the first answer counts and later ones do nothing.
    if (const auto callback = std::exchange(_resultCallback, {}))
        callback(wasBought);
}

} // namespace Kitbag
