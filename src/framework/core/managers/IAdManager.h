/*
 * The contract for adverts: events that report what happens, and calls that ask for rewarded
 * videos, interstitials and banners. A manager and the providers behind it share the same set, so
 * a manager can pass on a provider's events under the same names. The outcome of one particular
 * showing goes to the callback given with the call.
 */
#pragma once

#include "framework/core/managers/IManager.h"

#include <string>

namespace Drune {

using RewardedVideoResult = std::function<void(bool success)>;
using InterstitialVideoResult = std::function<void(bool success)>;

enum class AdRevenueSource { MediatorA, MediatorB };

/// One paid showing of an advert.
struct ImpressionData {
    // An impression that nobody fills in reads as zero revenue from `MediatorA`, so whoever raises
    // `ImpressionSuccess` has to set the source too.
    AdRevenueSource source = AdRevenueSource::MediatorA;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adunit;
    std::string placement;
};

/// What an advert manager and the providers behind it both offer.
class IAdverts {
public:
    Event<bool> RewardedVideoAvailabilityChanged;
    Event<> RewardedVideoOpened;
    Event<bool> RewardedVideoClosed;
    Event<const std::string&> RewardedVideoRewarded;
    Event<const std::string&> RewardedVideoClicked;
    Event<> InterstitialReady;
    Event<> InterstitialLoadFailed;
    Event<> InterstitialOpened;
    Event<bool> InterstitialClosed;
    Event<> InterstitialClicked;
    Event<> BannerLoaded;
    Event<> BannerLoadFailed;
    Event<> BannerClicked;
    Event<> BannerLeftApplication;
    Event<bool> BannerVisibilityChanged;
    // The data comes by reference; a handler that needs it after the call should take a copy.
    Event<const ImpressionData&> ImpressionSuccess;

    virtual ~IAdverts() = default;
    virtual bool IsRewardedAvailable() const = 0;
    /// The callback, which may be empty, gets true when the reward is earned.
    virtual void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner(const std::string& placement, float bannerRefreshInterval) = 0;
    virtual void DestroyBanner() = 0;
    virtual void ToggleBanner(bool show) = 0;
};

// `Initialized` comes from `IManager` alone, since `IAdverts` declares no such event.
class IAdManager : public IManager, public IAdverts {};

} // namespace Drune
