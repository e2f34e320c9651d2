#pragma once

#include "engine/core/DateTime.h"
#include "framework/core/DruneAppConfiguration.h"
#include "framework/core/ModuleGraph.h"
#include "framework/core/managers/ManagerSet.h"

namespace Drune {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// Stands in a game's first scene and lives as long as the application: it starts the managers and modules, and counts
/// and reports sessions.
class DruneCore : public Component {
public:
    static constexpr std::string_view DruneCustomIDPrefKey = "drune-custom-guid";

    Event<DruneModuleKey> ModuleInitialized;
    Event<NetworkReachability> NetworkReachabilityChanged;

    // Until a core has woken, as in a scene that is started by itself, these give the defaults and the dummies.
    static Ref<DruneCore> Instance() { return _instance; }
    static const DruneAppConfiguration& Configuration();
    static IUIManager& UIManager() { return Managers().UI.Get(); }
    static IAnalyticsManager& AnalyticsManager() { return Managers().Analytics.Get(); }
    static IAdManager& AdManager() { return Managers().Ads.Get(); }
    static Ref<IConsentManager> ConsentManager() { return Managers().Consent; }
    static IRemoteConfigManager& RemoteConfigManager() { return Managers().RemoteConfig.Get(); }
    static IIAPManager& IAPManager() { return Managers().Purchases.Get(); }

    NetworkReachability Reachability() const { return _reachability; }
    /// The id of this installation.
    const std::string& DruneCustomID() const { return _druneCustomId; }
    bool IsModuleFinalized(DruneModuleKey moduleKey) const { return _modules.IsFinalized(moduleKey); }

    bool IsFirstSession() const { return _isFirstSession; }
    int SessionCount() const;
    void SetSessionCount(int count);
    /// Seconds played before the latest start or resume.
    float SavedSessionTime() const;
    void SetSavedSessionTime(float seconds);
    float CurrentSessionTime() const { return float((DateTime::Now() - _sessionStartTime).TotalSeconds()); }
    float TotalPlayTime() const { return SavedSessionTime() + CurrentSessionTime(); }

private:
    static constexpr int BeforeEverythingElse = -10'000;

    static ManagerSet& Managers();

    int ExecutionOrder() const override { return BeforeEverythingElse; }
    void OnWake() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void CountSession();
    void LoadInstallId();
    void LoadConfiguration();
    void StartModules();
    void ReportSessionStart();
    void ReportAbTestWhenReady();
    void EndSessionSegment(std::string eventId);
    Routine PollReachability();
    void CheckReachability();

    static inline Ref<DruneCore> _instance;
    ModuleGraph _modules;
    ManagerSet _managers;
    DruneAppConfiguration _appConfiguration;
    DateTime _sessionStartTime = DateTime::Now();
    bool _isFirstSession = false;
    NetworkReachability _reachability = NetworkReachability::NotReachable;
    std::string _druneCustomId;
};

} // namespace Drune
