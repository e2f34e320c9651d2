/*
 * Connects the gate-run game to the playtest tool: a command that plays up to a given world, and
 * short bursts of sensible moves for use between random ones.
 */
#include "playtest/guides/GateRunGuide.h"

#include "engine/core/Format.h"
#include "games/gate_run/GateRunGame.h"
#include "playtest/Words.h"
#include "playtest/guides/gate_run/GateRunPlayer.h"

namespace Playtest {
namespace {

void Autoplay(Stage& stage, Words& words) {
    const std::optional<int> worlds = words.TakeIf("worlds") ? ParseInt(words.Take("N")) : std::nullopt;
    if (!worlds || *worlds < 0)
        Fail("expected autoplay worlds N [idle-meta]");
    const bool isIdle = words.TakeIf("idle-meta");
    words.ExpectEnd();
    stage.RequireGame();
    if (stage.Pointer.IsDown())
        stage.Pointer.Release();
    GateRunPlayer(stage, isIdle).Play(*worlds);
}

/// Chance alone rarely casts, picks a reward and then a gate in the right order.
bool PlaySensibly(Stage& stage) {
    GateRunPlayer player(stage, false);
    bool moved = false;
    // Stops at the first move that finds nothing to do; one success among the four is enough to
    // report true.
    for (int moves = 0; moves < 4 && player.MakeSensibleMoves(); ++moves)
        moved = true;
    return moved;
}

} // namespace

Guide GateRunGuide() {
    return {.Game = VJ::Game(), .ScenePrefixes = {"__VJ/"}, .Autoplay = Autoplay, .SensibleMoves = PlaySensibly};
}

} // namespace Playtest
