/*
 * Fills a card from one offer, counts down its limited time and hands taps to the shop controller.
 * `Setup` copies the offer, and what follows reads that copy. The countdown can start from
 * `Setup`, from enabling the card or from the return to the foreground, and needs an offer with a
 * duration and a label to show it in. When the time is up, the whole shop is rebuilt. Disabling
 * the card stops the countdown and ends its subscription to advert availability.
 */
#include "framework/shop/ShopOfferUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/core/DruneCore.h"
#include "framework/shop/ShopClock.h"
#include "framework/shop/ShopController.h"
#include "framework/utils/StringExtensions.h"
#include "publisher/Services.h"

namespace Drune {
namespace {

using PurchaseMethod = ShopOfferConfig::PurchaseMethod;

constexpr double DoubleTapSeconds = 0.4;

/// Kept outside the cards, since a purchase replaces the card between the two taps.
struct {
    std::string OfferID;
    double RealTime = 0.0;
} lastTap;

void ShowIcon(Ref<Image> image, const std::string& spriteName) {
    if (image)
        image->SetSprite(ShopController::Looks.Icon(spriteName));
}

} // namespace

void ShopOfferUI::Show(ObjectRef part, bool isShown) {
    if (part)
        part->SetActive(isShown);
}

void ShopOfferUI::Write(Ref<Label> label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void ShopOfferUI::Setup(const ShopOfferConfig& config) {
    // Comes first, because the methods below read `Config` without testing that it is set.
    Config = config;
    ShowPrice();
    ShowItems();
    ShowDetails();
    ShowTags();
    // A card that is built into an open shop was enabled before it had an offer.
    if (IsRunning() && HasCountdown())
        StartCountdown();
}

void ShopOfferUI::ShowPrice() {
    const PurchaseMethod method = Config->BuyMethod;
    Show(CurrencyIcon, method == PurchaseMethod::InGameCurrency);
    Show(AdIcon, method == PurchaseMethod::RewardedAd);
    Show(PriceText, method != PurchaseMethod::RewardedAd);
    switch (method) {
    case PurchaseMethod::IAP:
        return Write(PriceText, Publisher::Services::Current().GetLocalizedPrice(Config->GetStoreID()));
    // Has to follow the `Show` calls above, since it hides `AdIcon` again while no advert is
    // ready.
    case PurchaseMethod::RewardedAd: return TrackRewardedAdAvailability();
    case PurchaseMethod::InGameCurrency:
        if (CurrencyIcon)
            CurrencyIcon->SetSprite(ShopController::GetCurrencyIcon());
        return Write(PriceText, StringExtensions::ToAbbreviatedString(Config->InGameCurrencyAmount));
    case PurchaseMethod::Free: return Write(PriceText, "FREE");
    }
}

void ShopOfferUI::ShowItems() {
    const ShopItems& items = Config->AllItems;
    // The shorter list sets the limit: with three items and two labels the third item is left out,
    // and with one item the second label keeps the text of its template.
    for (std::size_t i = 0; i < std::min(items.size(), ItemNameTexts.size()); ++i)
        Write(ItemNameTexts[i], items[i].ItemName);
    for (std::size_t i = 0; i < std::min(items.size(), ItemIcons.size()); ++i)
        ShowIcon(ItemIcons[i], items[i].SpriteName);
    if (!items.empty())
        Write(RewardText, StringExtensions::ToAbbreviatedString(items.front().Amount));
}

void ShopOfferUI::ShowDetails() {
    Write(OfferNameText, Config->OfferName);
    ShowIcon(OfferIcon, Config->SpriteName);
    // This is the full length. `CountDown` replaces it with the time that is left.
    Write(OfferDurationText, ShopClock::TimerText(Config->OfferDuration));
    if (ThemeBG)
        ThemeBG->SetColor(Config->ThemeColor);
}

void ShopOfferUI::ShowTags() {
    // The default of -1 stands for no bonus, and 0 shows no tag either. A bonus of 25 reads
    // "+25%".
    Show(SaleTag, Config->BonusPercentage > 0);
    Write(SaleText, Format("+{0}%", Config->BonusPercentage));
    Show(OfferBadge, !Config->CalloutString.empty());
    Write(OfferBadgeText, Config->CalloutString);
    const bool isComplete = CompleteImage && Config->IsUsed();
    Show(CompleteImage, isComplete);
    Show(BuyButton, !isComplete);
}

void ShopOfferUI::TrackRewardedAdAvailability() {
    IAdManager& adverts = DruneCore::AdManager();
    // Shows the present state at once, since the event tells only of changes. The subscription
    // below is made only while no advert is ready.
    OnRewardedAdChanged(adverts.IsRewardedAvailable());
    if (adverts.IsRewardedAvailable())
        return;
    adverts.RewardedVideoAvailabilityChanged.Subscribe(this, &ShopOfferUI::OnRewardedAdChanged);
    Log::Info("[REGISTERED]");
    if (AdPending)
        AdPending->SetLocalRotation(NoRotation);
}

void ShopOfferUI::OnRewardedAdChanged(bool available) {
    Show(AdIcon, available);
    Show(AdPending, !available);
    if (BuyButton)
        BuyButton->Get<Button>()->SetInteractable(available);
}

// The countdown counts ticks, and none passed in the background.
void ShopOfferUI::OnApplicationPause(bool paused) {
    if (paused || !IsRunning())
        return;
    // Stopped first, so that a rebuild asked for by `CatchUpWithClock` is not followed by another
    // from the old routine.
    _countdown.Stop();
    CatchUpWithClock();
}

void ShopOfferUI::CatchUpWithClock() {
    if (!HasCountdown())
        return;
    // Passing true stores the end if there is none yet, so a duration begins to run when its card
    // is first enabled or set up.
    if (Config->IsLimitedTimeFinished(true))
        ShopController::ReBuildShop();
    else
        StartCountdown();
}

void ShopOfferUI::OnDisable() {
    _countdown.Stop();
    DruneCore::AdManager().RewardedVideoAvailabilityChanged.Unsubscribe(this);
}

void ShopOfferUI::StartCountdown() {
    // Taken anew from the stored end, so ticks that were missed do not add up: an end of 1000 at a
    // time of 940 leaves 60 seconds.
    currentRemainingTime = Config->LimitedTimeRemaining() - ShopClock::Now();
    Show(OfferDurationText, currentRemainingTime > 0);
    // A routine that is already going is kept. It reads `currentRemainingTime` at each tick and so
    // picks up the new value.
    if (!_countdown.IsRunning())
        _countdown = StartRoutine(CountDown());
}

Routine ShopOfferUI::CountDown() {
    // The test comes last: 3 seconds show as 3, 2, 1 before the rebuild, and a remainder of 0 or
    // less still waits one second. That pause keeps an expired card from rebuilding the shop while
    // it is being set up.
    do {
        Write(OfferDurationText, ShopClock::TimerText(double(currentRemainingTime)));
        co_await RealSeconds(1.f);
    } while (--currentRemainingTime > 0);
    ShopController::ReBuildShop();
}

void ShopOfferUI::OnBuyButtonTapped() {
    // Both the offer and the time have to match, so quick taps on two different offers both count.
    // An ignored tap does not renew the time: taps at 0, 0.3 and 0.5 seconds give clicks at 0 and
    // 0.5.
    if (lastTap.OfferID == Config->OfferID && Time::PreciseRealNow() - lastTap.RealTime < DoubleTapSeconds)
        return;
    lastTap = {Config->OfferID, Time::PreciseRealNow()};
    OnBuyButtonClicked(false);
}

// The countdown goes on: the purchase may be cancelled, and one that succeeds replaces this card.
void ShopOfferUI::OnBuyButtonClicked(bool) {
    ShopController::TryGettingOffer(Config.value(), "shop_ui");
}

void ShopBundleUI::Setup(const ShopOfferConfig& config) {
    ShopOfferUI::Setup(config);
    const std::optional<IAPInfo> product = DruneCore::IAPManager().GetProductInfo(config.GetStoreID());
    // A bonus of 25 gives a scale of 1.25.
    const float scale = 1.f + float(config.BonusPercentage) / 100.f;
    Show(_originalPriceText, product.has_value());
    Write(_originalPriceText, StringExtensions::ToCustomPriceString(product, scale));
    // Has to come after the base `Setup`, which hides the badge of an offer without a callout and
    // writes the callout into its text.
    Show(OfferBadge, true);
    Write(OfferBadgeText, Format("BONUS\n{0}%", config.BonusPercentage));
}

} // namespace Drune
