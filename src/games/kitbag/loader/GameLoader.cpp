/*
 * Loads the first scene while a splash plays, and activates it once the splash is over and the
 * services have reported, or when the time runs out. OnStart subscribes to the services, begins
 * the held load and starts the routine. The services' callback sets a flag, which the routine
 * checks between frames.
 */
#include "games/kitbag/loader/GameLoader.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "framework/core/DruneCore.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/menu/QXMainMenuConfig.h"
#include "games/kitbag/tutorial/QXFTUELoader.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

// Counted from the start of the splash: after a splash of 2 seconds, about 198 remain for the
// services.
constexpr float TimeoutSeconds = 200.f;

} // namespace

void GameLoader::OnStart() {
    Publisher::Services::Current().SubscribeOnInitFinished(this, [this](bool result) { OnZelkovInit(result); });
    Scenes::LoadHeld(_ftueLoader->Init() ? ScenePaths::Battle : ScenePaths::MainMenu);
    StartRoutine(LoadTimeout(TimeoutSeconds));
}

// The result is ignored, so a failed start of the services ends the wait as well.
void GameLoader::OnZelkovInit(bool /*result*/) {
    QXMainMenuConfig::Init();
    _remoteInitialized = true;
    Log::Info("[DRUNE] Zelkov Init");
}

Routine GameLoader::LoadTimeout(float duration) {
    Log::Info("[SPLASH] Starting splash animation.");
    float elapsed = 0.f;
    for (; elapsed < _splashDuration; elapsed += Time::Delta()) {
        RefreshLoadingBar(elapsed);
        co_await NextFrame();
    }
    Log::Info("[SPLASH] Splash ended.");
    if (_remoteInitialized)
        Log::Info("[SPLASH] Remote initialized while splash is running.");
    else
        co_await WaitForServices(elapsed, duration);
    LoadScene();
}

Routine GameLoader::WaitForServices(float elapsed, float duration) {
    Log::Info("[SPLASH] Waiting for {} more seconds.", ToText(duration - elapsed));
    for (; elapsed < duration; elapsed += Time::Delta()) {
        if (_remoteInitialized) {
            Log::Info("[SPLASH] Remote conf initialized bypassing timeout.");
            co_return;
        }
        co_await NextFrame();
    }
    Log::Info("[SPLASH] Remote config timeout. Scene loading");
    // Reached only when the loop runs out, since services that become ready leave through
    // co_return.
    DruneCore::AnalyticsManager().LogEvent(DruneAnalyticsEvent{.EventId = "RemoteConfigTimedOut"});
}

void GameLoader::RefreshLoadingBar(float elapsed) {
    // Rounds up: with 5 objects and a splash of 2 seconds, 0.5 seconds give 1.25 and so show 2.
    const int shown = CeilToInt(Clamp01(elapsed / _splashDuration) * float(_loadingBarObjects.size()));
    // Stores the new count and skips the loop if it is unchanged. The initial -1 lets the first
    // call through even for a count of 0.
    if (std::exchange(_lastActiveCount, shown) == shown)
        return;
    for (std::size_t i = 0; i < _loadingBarObjects.size(); ++i)
        _loadingBarObjects[i]->SetActive(int(i) < shown);
}

void GameLoader::LoadScene() {
    Log::Info("[SPLASH] Activating scene");
    Scenes::ActivateHeld();
}

} // namespace Kitbag
