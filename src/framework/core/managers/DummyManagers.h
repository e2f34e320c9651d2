/*
 * Implements the manager interfaces with fixed answers, so that callers can use a manager without
 * checking for null. Queries return a constant or the caller's own default, and most actions do
 * nothing. The analytics and advert classes do respond, with log lines and immediate success. Code
 * that waits for IsInitalized to become true will wait forever on any of these.
 */
#pragma once

#include "framework/core/managers/IAdManager.h"
#include "framework/core/managers/IAnalyticsManager.h"
#include "framework/core/managers/IIAPManager.h"
#include "framework/core/managers/IRemoteConfigManager.h"

// What stands in where the platform has no real manager. None of them ever becomes ready.
namespace Drune {

class DummyUIManager : public IUIManager {
public:
    void Initialize() override;
    bool IsInitalized() const override { return false; }
    void LevelEnd() override;
};

/// Writes each event to the log.
class DummyAnalyticsManager : public IAnalyticsManager {
public:
    void Initialize() override;
    bool IsInitalized() const override { return false; }
    using IAnalyticsManager::LogEvent;
    // The `using` above keeps the base's other overloads of this name callable on this class,
    // which the override would otherwise hide.
    void LogEvent(const DruneAnalyticsEvent& event) override;
};

/// Grants every advert inside the call.
class DummyAdManager : public IAdManager {
public:
    void Initialize() override;
    bool IsInitalized() const override { return false; }
    // True although IsInitalized is false, so code that asks only for availability goes on to show
    // the advert and gets its reward.
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) override;
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) override;
    void LoadInterstitial() override {}
    void LoadBanner(const std::string&, float) override {}
    void DestroyBanner() override {}
    void ToggleBanner(bool) override {}
    void ShowAd() {}
};

/// Knows no product, and never answers a purchase.
class DummyIAPManager : public IIAPManager {
public:
    void Initialize() override {}
    bool IsInitalized() const override { return false; }
    // The result callback is dropped without being called, so a caller must not block its flow on
    // an answer.
    void BuyProduct(const std::string&, IAPResult, const std::string&) override {}
    // Callers have to handle the empty result, for instance where a price is displayed.
    std::optional<IAPInfo> GetProductInfo(const std::string&) const override { return std::nullopt; }
};

// Makes remote configuration behave as if no value had ever been set: each getter hands back the
// default it was given. The caller's defaults therefore decide how the game behaves here.
class DummyRemoteConfigManager : public IRemoteConfigManager {
public:
    void Initialize() override {}
    bool IsInitalized() const override { return false; }
    RemoteConfigMode GetMode() const override { return RemoteConfigMode::DefaultParameter; }
    // Ignored, so GetMode gives DefaultParameter whatever was set.
    void SetMode(RemoteConfigMode) override {}
    // Agrees with the getters: no key exists, so the defaults apply throughout.
    bool HasKey(std::string_view) const override { return false; }
    bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string defaultValue) const override { return defaultValue; }
};

} // namespace Drune
