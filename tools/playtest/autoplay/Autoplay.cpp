/*
 * Alternates between one visit to the menu and one run until the newest unlocked world reaches the
 * number in the script. MenuPlayer ends in the battle scene, RunPlayer takes over from there, and
 * the outcome of the run decides whether to go on. Both act through the same Hands, and so on the
 * same Stage.
 */
#include "playtest/autoplay/Autoplay.h"

#include "engine/core/Format.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXGameManager.h"
#include "playtest/autoplay/MenuPlayer.h"
#include "playtest/autoplay/RunPlayer.h"

namespace Playtest {

namespace {

constexpr int MostDefeats = 20;
/// A player who never grows stronger has nothing to gain from trying for longer.
constexpr int MostIdleDefeats = 8;

int TakeWorldCount(Words& words) {
    const std::optional<int> count = words.TakeIf("worlds") ? ParseInt(words.Take("N")) : std::nullopt;
    if (!count || *count < 0)
        Fail("expected autoplay worlds N [idle-meta]");
    return *count;
}

void Report(const RunResult& run) {
    fmt::print("world {} attempt {} {} wave {}/{} seconds {:.0f}\n", run.World, run.Attempt, run.IsWon ? "won" : "lost",
               run.Wave, run.WaveCount, run.Seconds);
    std::fflush(stdout);
}

void PassSplash(Hands& hands) {
    hands.KeepTrying("get to the menu or a battle", [&hands] {
        const bool hasArrived = QXGameManager::Instance() || QXMainMenu::Instance;
        if (!hasArrived)
            hands.DismissPopup();
        return hasArrived;
    });
}

} // namespace

void Autoplay(Stage& stage, Words& words) {
    const int worlds = TakeWorldCount(words);
    const bool isIdle = words.TakeIf("idle-meta");
    words.ExpectEnd();
    stage.RequireGame();
    if (stage.Pointer.IsDown())
        stage.Pointer.Release();

    Hands hands(stage);
    PassSplash(hands);
    for (int defeats = 0; QXWorldSelectorUI::LatestWorldUnlocked() < worlds;) {
        MenuPlayer(hands, isIdle).StartRun();
        // No result means that an end screen was already showing and has been left, which counts
        // neither as a win nor as a defeat.
        const std::optional<RunResult> run = RunPlayer(hands).Play();
        if (!run)
            continue;
        Report(*run);
        // Only defeats in a row count: lost, lost, won, lost leaves 1. An idle player stops at 8
        // without failing the script, so he never gets to the limit of 20.
        defeats = run->IsWon ? 0 : defeats + 1;
        if (isIdle && defeats == MostIdleDefeats)
            return fmt::print("stopped at world {} after {} defeats\n", run->World, defeats);
        if (defeats == MostDefeats)
            Fail("autoplay gives up: it has lost world {} {} times in a row", run->World, defeats);
    }
}

} // namespace Playtest
