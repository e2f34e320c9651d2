/*
 * Plays levels by looking at the game's state and tapping what it calls for. Play repeats PlayRun,
 * which opens a level from the menu, calls Step until an end screen shows, prints the result and
 * returns to the menu. Step relies on MakeSensibleMoves, which also works alone from any scene and
 * makes at most one kind of move per call. Attempts are counted per level for as long as the
 * player lives.
 */
#include "playtest/guides/fishing/FishingPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "games/fishing/ScenePaths.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/upgrades/UpgradeCard.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "games/fishing/viking/PlayerViking.h"
#include "playtest/Failure.h"

#include <fmt/format.h>

namespace Playtest {

using namespace _Fishing;

namespace {

constexpr double GlanceSeconds = 0.25;
/// No sensible level lasts this long in game time.
constexpr double LongestLevelSeconds = 1500.0;

// Empty outside the level's scene, which the callers take to mean that no level is running.
Ref<GameManager> Game() {
    return Scenes::CurrentPath() == _Fishing::ScenePaths::Game ? GameManager::Instance() : Ref<GameManager>();
}

bool IsEnded(const GameManager& game) {
    return (game.VictoryUI && game.VictoryUI->IsOpen()) || (game.DefeatUI && game.DefeatUI->IsOpen());
}

} // namespace

void FishingPlayer::Play(int runs) {
    for (int run = 0; run < runs; ++run)
        PlayRun();
}

void FishingPlayer::PlayRun() {
    // A level that is already open will do, so a run may start in the middle of one.
    _hands.KeepTrying("open a level", [this] { return StartLevel() || bool(Game()); });
    const Ref<GameManager> game = Game();
    const int level = GameManager::SelectedLevelIndex();
    // The start is noted because a level joined late already has seconds on its clock.
    const double start = Scenes::SecondsSinceLoad();
    while (Step())
        if (Scenes::SecondsSinceLoad() - start > LongestLevelSeconds)
            Fail("a fishing level stalls at wave {}", game ? game->EnemySpawner->ActiveWaveIndex + 1 : 0);
    // Levels count from 0, so level 2 needs three entries; the new ones start at 0 attempts.
    if (_attempts.size() <= std::size_t(level))
        _attempts.resize(std::size_t(level) + 1);
    const bool won = game->VictoryUI->IsOpen();
    const std::string line =
        fmt::format("level {} attempt {} {} wave {}/{} seconds {:.0f}", level + 1, ++_attempts[std::size_t(level)],
                    won ? "won" : "lost", game->EnemySpawner->WavesCompleted(), game->Level->WaveCount(),
                    Scenes::SecondsSinceLoad() - start);
    fmt::print("{}\n", line);
    Log::Info("autoplay: {}", line);
    _hands.Wait(2.0);
    // The scene is checked as well as the tap, since an earlier tap may already have left the
    // level.
    _hands.KeepTrying("return to the menu",
                      [this] { return _hands.TapButton("MenuButton") || Scenes::CurrentPath() != ScenePaths::Game; });
    _hands.KeepTrying("reach the menu", [] { return Scenes::CurrentPath() == ScenePaths::MainMenu; });
}

bool FishingPlayer::StartLevel() {
    if (Scenes::CurrentPath() != ScenePaths::MainMenu)
        return false;
    const int level = GameManager::LastUnlockedLevelIndex();
    // The buttons count from 1: index 2 is tapped as Level3/PlayButton.
    return _hands.TapButton(fmt::format("Level{}/PlayButton", level + 1));
}

bool FishingPlayer::Step() {
    const Ref<GameManager> game = Game();
    if (!game || IsEnded(*game))
        return false;
    // Only an idle look waits. The result tells whether the level goes on, not whether a move was
    // made.
    if (!MakeSensibleMoves())
        _hands.Wait(GlanceSeconds);
    return true;
}

bool FishingPlayer::MakeSensibleMoves() {
    const Ref<GameManager> game = Game();
    if (!game) {
        if (StartLevel())
            return true;
        return _hands.TapButton("MenuButton");
    }
    // Lessons go first, as their cards may cover what the other moves would tap.
    if (FollowLesson())
        return true;
    if (game->BottomPanel && game->BottomPanel->IsActive() && !game->Hook->IsMoving) {
        // One upgrade is bought per call, so the play button is pressed only when no more can be
        // had, or at once by an idle player.
        if (!_isIdle && BuyUpgrades())
            return true;
        return _hands.TapButton("BottomPanel/PlayButton");
    }
    return Cast();
}

bool FishingPlayer::FollowLesson() {
    for (const char* overlay : {"TapToReleaseUI", "SwipeToMoveUI", "CollectFishboneUI", "UpgradeFoodUI"})
        if (_hands.TapButton(fmt::format("{}/Card/OkButton", overlay)))
            return true;
    return false;
}

/// Damage first, since it ends waves soonest; then whatever the food covers, left to right.
bool FishingPlayer::BuyUpgrades() {
    const Ref<GameManager> game = Game();
    for (const Ref<UpgradeCard>& card : game->UpgradeManager->UpgradeCards)
        if (card && card->_claimButton && card->_claimButton->IsInteractable() && _hands.Tap(card->_claimButton))
            return true;
    return false;
}

/// Casts from the middle of the lake's view, and holds the finger there so that the drag follows the nearest fish
/// below the hook.
bool FishingPlayer::Cast() {
    const Ref<GameManager> game = Game();
    // A hook on its way is left alone, so there is one cast at a time.
    if (!GameManager::InputEnabled || game->Hook->IsMoving)
        return false;
    const Camera* lake = nullptr;
    for (Camera* camera : Camera::AllByDepth())
        if (camera->Object().Name() == "LakeCamera")
            lake = camera;
    if (!lake)
        return false;
    const Rect view = lake->PixelRect();
    _hands.TapAt(view.Center());
    return true;
}

} // namespace Playtest
