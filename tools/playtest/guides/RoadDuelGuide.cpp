#include "playtest/guides/RoadDuelGuide.h"

#include "games/road_duel/RoadDuelGame.h"

namespace Playtest {

Guide RoadDuelGuide() {
    return {.Game = RQ::Game(), .ScenePrefixes = {"__RQ/"}};
}

} // namespace Playtest
