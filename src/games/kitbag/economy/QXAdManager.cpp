/*
 * Decides when an interstitial may run, and filters the results of rewarded videos. An
 * interstitial needs enough days since the first login and the publisher's consent; at most about
 * once a day a no-ads offer comes before it, and a purchase there replaces the advert. Rewarded
 * videos go straight to the publisher, and their results pass through OnRVResult. The dates are
 * kept in preferences as Unix seconds in UTC, so they survive restarts.
 */
#include "games/kitbag/economy/QXAdManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/economy/QXPreFSPopup.h"
#include "publisher/Services.h"

namespace Kitbag {
using Publisher::Services;

namespace {

constexpr std::string_view FirstLoginKey = "FirstLoginUnixUtc";
constexpr std::string_view LastNoAdsOfferKey = "LastNoAdsOfferKey";
constexpr double DaysBetweenNoAdsOffers = 1.0;
constexpr float SecondsBetweenRVClaims = 2.f;

void StoreDate(std::string_view key, DateTime date) {
    Prefs::SetString(key, ToText(date.ToUnixSeconds()));
}

/// Nothing for a date that is missing or unreadable.
std::optional<double> DaysSinceStored(std::string_view key) {
    const std::optional<std::int64_t> seconds = ParseInt64(Prefs::GetString(key));
    const std::optional<DateTime> date = seconds ? DateTime::FromUnixSeconds(*seconds) : std::nullopt;
    // Fractions count: 36 hours give 1.5.
    return date ? std::optional((DateTime::UtcNow() - *date).TotalDays()) : std::nullopt;
}

bool WasNoAdsOfferedLately() {
    const std::optional<double> days = DaysSinceStored(LastNoAdsOfferKey);
    // With no stored offer this is false, so the first permitted interstitial is preceded by one.
    // Exactly one day still counts as lately.
    return days && *days <= DaysBetweenNoAdsOffers;
}

} // namespace

Ref<QXAdManager> QXAdManager::Instance() {
    // Searches the scenes only while the cached reference is empty.
    if (!_instance)
        _instance = Scenes::Find<QXAdManager>();
    return _instance;
}

void QXAdManager::OnWake() {
    Scenes::KeepAcrossScenes(Object());
    // Written only when missing, so later starts keep the first date and the waiting days can run
    // out.
    if (!Prefs::HasKey(FirstLoginKey))
        StoreDate(FirstLoginKey, DateTime::UtcNow());
}

void QXAdManager::TryShowInterstitialAd(Callback onCompleted, const std::string& interstitialTag) {
    if (!IsPastFirstDays() || !Services::Current().CanShowInterstitial())
        return;
    // Holds copies, because the popup's answer may arrive long after this method has returned. A
    // purchase skips the advert and reports false, as no interstitial was shown.
    const auto proceed = [onCompleted, interstitialTag](bool wasNoAdsBought) {
        if (!wasNoAdsBought)
            Services::Current().ShowInterstitial(onCompleted, false, interstitialTag);
        else if (onCompleted)
            onCompleted(false);
    };
    if (WasNoAdsOfferedLately())
        return proceed(false);
    // Stored before the popup opens, so an offer that is never answered still counts as made.
    StoreDate(LastNoAdsOfferKey, DateTime::UtcNow());
    OfferNoAds(proceed);
}

bool QXAdManager::IsPastFirstDays() const {
    const std::optional<double> days = DaysSinceStored(FirstLoginKey);
    // With the default of 3, an age of 2.9 days is refused and 3.0 is accepted. A date that cannot
    // be read also refuses.
    return days && *days >= _minDaysBeforeInterstitial;
}

void QXAdManager::OfferNoAds(Callback onAnswer) {
    const Ref<QXPreFSPopup> popup = _preAdPopupTemplate.Instantiate();
    popup->Show([popup, onAnswer](bool wasBought) {
        // The popup is destroyed only once Hide reports back, but the answer does not wait for
        // that.
        popup->Hide([popup] { Destroy(popup->Object()); });
        onAnswer(wasBought);
    });
}

void QXAdManager::TryShowRV(Callback onCompleted, const std::string& rewardedType) {
    Services::Current().ShowRewardedVideo(
        [onCompleted, rewardedType](bool result) { OnRVResult(result, onCompleted, rewardedType); }, rewardedType);
}

void QXAdManager::OnRVResult(bool result, const Callback& onCompleted, const std::string& rewardedType) {
    const float sinceLastClaim = Time::RealNow() - _lastRVClaimTime;
    // After a claim at 100 s, a success at 101.5 s is a duplicate: its caller gets false and no
    // event is raised. One at 102 s counts. A failure is never a duplicate; it leaves the claim
    // time alone and still raises the event. The starting value of -999 lets the first claim
    // through.
    const bool isDuplicate = result && sinceLastClaim < SecondsBetweenRVClaims;
    if (isDuplicate)
        Log::Info("{}", Format("[RV Guard] Blocked duplicate RV claim. Time since last: {0:F2}s", sinceLastClaim));
    else if (result)
        _lastRVClaimTime = Time::RealNow();
    if (onCompleted)
        onCompleted(result && !isDuplicate);
    if (!isDuplicate)
        RVShown.Raise(result, rewardedType);
}

void QXAdManager::Debug_ResetFirstLoginToNow() {
    StoreDate(FirstLoginKey, DateTime::UtcNow());
    Log::Info("First login timestamp reset to now (UTC).");
}

void QXAdManager::Debug_ShiftFirstLoginDaysAgo(int daysAgo) {
    // A negative number is treated as 0 and stores the present moment.
    StoreDate(FirstLoginKey, DateTime::UtcNow().AddDays(-std::max(daysAgo, 0)));
    Log::Info("First login shifted to {} day(s) ago (UTC).", daysAgo);
}

void QXAdManager::DebugPreAdPopup() {
    OfferNoAds([](bool) {});
}

} // namespace Kitbag
