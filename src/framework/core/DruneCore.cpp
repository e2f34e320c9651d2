/*
 * Runs the start-up of the app and keeps account of its sessions. The first core to wake becomes
 * the shared instance, survives scene changes, loads its id and configuration, starts managers and
 * modules, and reports the session. Pause, resume and quit then split play time into segments that
 * are added to a stored total. A routine polls for internet access and raises an event when it
 * changes.
 */
#include "framework/core/DruneCore.h"

#include "engine/assets/Assets.h"
#include "engine/core/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/core/Retention.h"
#include "framework/utils/Guid.h"

namespace Drune {
namespace {

constexpr std::string_view SessionCountKey = "drune-sdk-session-count";
constexpr std::string_view SessionTimeKey = "drune-sdk-session-time";
constexpr float ReachabilityInterval = 3.f;

void ReportAbTest() {
    const std::string name = DruneCore::RemoteConfigManager().GetString("FIRName", "");
    const std::string variant = DruneCore::RemoteConfigManager().GetString("FIRVariant", "");
    // An empty name means that no test is configured, so nothing is logged.
    if (!name.empty())
        DruneCore::AnalyticsManager().LogEvent("abtest_start", {{"abtest_name", name}, {"abtest_variant", variant}});
}

} // namespace

const DruneAppConfiguration& DruneCore::Configuration() {
    // Callers may ask before a core has woken; they get the default settings rather than a null
    // reference.
    static const DruneAppConfiguration defaults;
    return _instance ? _instance->_appConfiguration : defaults;
}

ManagerSet& DruneCore::Managers() {
    // Stands in until there is an instance, so callers can use the managers without a check.
    static ManagerSet dummies;
    return _instance ? _instance->_managers : dummies;
}

int DruneCore::SessionCount() const {
    return Store::GetInt(SessionCountKey);
}

void DruneCore::SetSessionCount(int count) {
    Store::SetInt(SessionCountKey, count);
}

float DruneCore::SavedSessionTime() const {
    return Store::GetFloat(SessionTimeKey);
}

void DruneCore::SetSavedSessionTime(float seconds) {
    Store::SetFloat(SessionTimeKey, seconds);
}

void DruneCore::OnWake() {
    // A second core, for example from a scene loaded again, gives way before it counts a session
    // or starts modules.
    if (_instance) {
        SetEnabled(false); // It lasts until the end of the frame, and must not start meanwhile.
        DestroyComponent(this);
        return;
    }
    _instance = this;
    Scenes::KeepAcrossScenes(Object());
    // The order matters: the session is counted before it is reported, and the configuration is
    // loaded before the modules start.
    LoadInstallId();
    CountSession();
    LoadConfiguration();
    StartModules();
    ReportSessionStart();
}

void DruneCore::LoadInstallId() {
    // The id is created once and then read back on each launch, so it stays the same as long as
    // the store keeps it.
    if (!Store::HasKey(DruneCustomIDPrefKey)) {
        const std::string guid = NewGuid();
        Log::Info("[GUID] New Guid created: {}", guid);
        Store::SetString(DruneCustomIDPrefKey, guid);
    }
    _druneCustomId = Store::GetString(DruneCustomIDPrefKey);
}

void DruneCore::CountSession() {
    // Read before the count goes up: on the first launch it is 0, so the flag is true and 1 is
    // stored.
    _isFirstSession = SessionCount() == 0;
    // At the largest int the count stays put, since adding 1 would overflow.
    if (SessionCount() < std::numeric_limits<int>::max())
        SetSessionCount(SessionCount() + 1);
}

/// An asset that is missing or broken leaves the defaults.
void DruneCore::LoadConfiguration() {
    if (Assets::Exists(DruneAppConfiguration::AssetPath))
        Guarded([this] { _appConfiguration = Assets::Load<DruneAppConfiguration>(DruneAppConfiguration::AssetPath); });
    else
        Log::Error("[DRUNE][CORE] No app configuration is found in the project. Please create one under the path "
                   "\"Resources/DruneConfigs\" with the default name.");
}

void DruneCore::StartModules() {
    // Subscribed before any module is triggered, because a module may finish at once and its event
    // would be missed.
    _modules.ModuleInitialized.Subscribe(this, [this](DruneModuleKey key) { ModuleInitialized.Raise(key); });
    _modules.Gather(Object());
    _managers.TakeFrom(Object());
    _managers.InitializeAll();
    _modules.CheckAndTrigger();
}

void DruneCore::ReportSessionStart() {
    if (_isFirstSession) {
        AnalyticsManager().LogEvent({"FirstSession"});
        Retention::RecordFirstLogin();
    }
    ReportAbTestWhenReady();
    _sessionStartTime = DateTime::Now();
    AnalyticsManager().LogEvent("NewSession", {{"sessionCount", SessionCount()}, {"sessionTime", TotalPlayTime()}});
    Retention::ReportLogin(AnalyticsManager());
}

void DruneCore::ReportAbTestWhenReady() {
    // The remote values can be read only once that manager is initialized, so the report runs now
    // or waits for its event.
    if (RemoteConfigManager().IsInitalized())
        ReportAbTest();
    else
        RemoteConfigManager().Initialized.Subscribe(this, ReportAbTest);
}

void DruneCore::OnApplicationPause(bool paused) {
    // A duplicate that is waiting to be destroyed must not add its time to the shared total.
    if (_instance != this)
        return;
    if (paused) {
        EndSessionSegment("SessionTime");
    } else {
        // The clock restarts on resume, so the time spent paused is not counted as play.
        _sessionStartTime = DateTime::Now();
        CheckReachability();
    }
}

void DruneCore::OnApplicationFocus(bool focused) {
    if (_instance == this && focused)
        CheckReachability();
}

void DruneCore::OnApplicationQuit() {
    if (_instance == this)
        EndSessionSegment("SessionTimeQuit");
}

void DruneCore::EndSessionSegment(std::string eventId) {
    // Taken before the clock restarts, which would bring it back to about zero. With 100 seconds
    // saved and a segment of 40, the store then holds 140. Restarting the clock keeps a quit soon
    // after a pause from adding those 40 again.
    const float segment = CurrentSessionTime();
    SetSavedSessionTime(SavedSessionTime() + segment);
    _sessionStartTime = DateTime::Now();
    AnalyticsManager().LogEvent(
        std::move(eventId), {{"sessionCount", SessionCount()}, {"sessionTime", segment}, {"time", TotalPlayTime()}});
}

void DruneCore::OnStart() {
    StartRoutine(PollReachability());
}

Routine DruneCore::PollReachability() {
    // Starting from "reachable" means that the first check raises the event only when the device
    // is offline.
    _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    CheckReachability();
    Log::Info("[INTERNET] Network reachability: {}", NameOf(_reachability));
    while (true) {
        // Waits in real time rather than game time, so a changed or stopped game clock does not
        // hold up the checks.
        co_await RealSeconds(ReachabilityInterval);
        CheckReachability();
    }
}

void DruneCore::CheckReachability() {
    using enum NetworkReachability;
    // The host answers only yes or no, so any connection is reported as the local area network
    // value.
    const NetworkReachability current =
        Host::Current().IsInternetReachable() ? ReachableViaLocalAreaNetwork : NotReachable;
    if (current == _reachability)
        return;
    Log::Info("[INTERNET] Network reachability changed from {} to {}", NameOf(_reachability), NameOf(current));
    // Stored before the event is raised, so a listener that causes another check does not set off
    // the same change again.
    _reachability = current;
    NetworkReachabilityChanged.Raise(current);
}

} // namespace Drune
