/*
 * Connects the fishing game to the playtest tool through a Guide with two entry points. Autoplay
 * reads its arguments and plays whole levels, while PlaySensibly makes one move wherever the game
 * stands, with a new player each time.
 */
#include "playtest/guides/FishingGuide.h"

#include "engine/core/Format.h"
#include "games/fishing/FishingGame.h"
#include "playtest/Failure.h"
#include "playtest/Words.h"
#include "playtest/guides/fishing/FishingPlayer.h"

namespace Playtest {
namespace {

void Autoplay(Stage& stage, Words& words) {
    // A count of 0 is accepted and plays nothing.
    const std::optional<int> runs = words.TakeIf("levels") ? ParseInt(words.Take("N")) : std::nullopt;
    if (!runs || *runs < 0)
        Fail("expected autoplay levels N [idle-meta]");
    const bool isIdle = words.TakeIf("idle-meta");
    words.ExpectEnd();
    stage.RequireGame();
    // A pointer left down would get in the way of the player's own taps.
    if (stage.Pointer.IsDown())
        stage.Pointer.Release();
    FishingPlayer(stage, isIdle).Play(*runs);
}

/// Chance alone rarely casts while a wave runs, and never in time.
bool PlaySensibly(Stage& stage) {
    FishingPlayer player(stage, false);
    return player.MakeSensibleMoves();
}

} // namespace

Guide FishingGuide() {
    return {
        .Game = _Fishing::Game(), .ScenePrefixes = {"_Fishing/"}, .Autoplay = Autoplay, .SensibleMoves = PlaySensibly};
}

} // namespace Playtest
