/*
 * Connects the road-duel game to the playtest tool: a command that plays a given number of
 * matches, and short bursts of sensible moves from a player made anew for each burst.
 */
#include "playtest/guides/RoadDuelGuide.h"

#include "engine/core/Format.h"
#include "games/road_duel/RoadDuelGame.h"
#include "playtest/Failure.h"
#include "playtest/Words.h"
#include "playtest/guides/road_duel/RoadDuelPlayer.h"

namespace Playtest {
namespace {

void Autoplay(Stage& stage, Words& words) {
    const std::optional<int> matches = words.TakeIf("matches") ? ParseInt(words.Take("N")) : std::nullopt;
    if (!matches || *matches < 0)
        Fail("expected autoplay matches N [idle-meta]");
    const bool isIdle = words.TakeIf("idle-meta");
    words.ExpectEnd();
    stage.RequireGame();
    if (stage.Pointer.IsDown())
        stage.Pointer.Release();
    RoadDuelPlayer(stage, isIdle).Play(*matches);
}

/// Chance alone rarely drags a tower onto a free slot, nor follows a lesson that waits for one.
bool PlaySensibly(Stage& stage) {
    RoadDuelPlayer player(stage, false);
    // Up to three moves are tried, and the burst ends early when one finds nothing to do. True
    // means that at least one was made.
    bool moved = false;
    for (int moves = 0; moves < 3 && player.MakeSensibleMoves(); ++moves)
        moved = true;
    return moved;
}

} // namespace

Guide RoadDuelGuide() {
    return {.Game = RQ::Game(), .ScenePrefixes = {"__RQ/"}, .Autoplay = Autoplay, .SensibleMoves = PlaySensibly};
}

} // namespace Playtest
