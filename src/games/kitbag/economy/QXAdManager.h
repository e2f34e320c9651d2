#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXPreFSPopup;

/// Stands between the game and the publisher's adverts. It outlives scenes.
class QXAdManager : public Component {
public:
    using Callback = std::function<void(bool)>;

    /// Raised with the result and the tag after each rewarded video that was no duplicate.
    static inline Event<bool, const std::string&> RVShown;

    int _minDaysBeforeInterstitial = 3;
    Template<QXPreFSPopup> _preAdPopupTemplate;

    static Ref<QXAdManager> Instance();

    /// Does nothing while interstitials are not allowed. `onCompleted` may be empty.
    void TryShowInterstitialAd(Callback onCompleted, const std::string& interstitialTag);
    /// Calls back in a later frame, with true when the reward is earned.
    void TryShowRV(Callback onCompleted, const std::string& rewardedType);

    void Debug_ResetFirstLoginToNow();
    void Debug_ShiftFirstLoginDaysAgo(int daysAgo);
    void DebugPreAdPopup();

protected:
    void OnWake() override;

private:
    static void OnRVResult(bool result, const Callback& onCompleted, const std::string& rewardedType);

    bool IsPastFirstDays() const;
    void OfferNoAds(Callback onAnswer);

    static inline Ref<QXAdManager> _instance;
    static inline float _lastRVClaimTime = -999.f;
};

} // namespace Kitbag
