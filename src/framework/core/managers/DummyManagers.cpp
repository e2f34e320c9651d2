#include "framework/core/managers/DummyManagers.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Drune {
namespace {

std::string TextOf(const DruneParam& parameter) {
    // The first value present wins, in the order integer, decimal, text; a parameter with none of
    // them gives an empty text.
    if (parameter.longVal)
        return ToText(*parameter.longVal);
    return parameter.doubleVal ? ToText(*parameter.doubleVal, "0.###") : parameter.stringVal.value_or("");
}

} // namespace

void DummyUIManager::Initialize() {
    Log::Info("Dummy UI Manager initialized.");
}

void DummyUIManager::LevelEnd() {
    Log::Info("Dummy UI");
}

void DummyAnalyticsManager::Initialize() {
    Log::Info("Dummy Analytics Manager Initialized.");
}

void DummyAnalyticsManager::LogEvent(const DruneAnalyticsEvent& event) {
    std::string line = event.EventId;
    // Only values are written, not their names: an event "start" with the values 3 and "easy"
    // becomes "start:3:easy".
    for (const auto& [name, parameter] : event.Parameters)
        line += ':' + TextOf(parameter);
    Log::Warning("[Analytics Event]: {}", line);
}

void DummyAdManager::Initialize() {
    Log::Info("Dummy Ad Manager Initialization.");
}

void DummyAdManager::ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) {
    // The reward is announced before the closing, and the callback comes last. A caller must have
    // its own state ready before this call, since all three happen inside it.
    RewardedVideoRewarded.Raise(placement);
    RewardedVideoClosed.Raise(true);
    if (callback)
        callback(true);
}

// The placement is ignored. Unlike a rewarded video, this announces only the closing.
void DummyAdManager::ShowInterstitial(const std::string&, InterstitialVideoResult callback) {
    InterstitialClosed.Raise(true);
    if (callback)
        callback(true);
}

} // namespace Drune
