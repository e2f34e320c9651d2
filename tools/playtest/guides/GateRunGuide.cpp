#include "playtest/guides/GateRunGuide.h"

#include "games/gate_run/GateRunGame.h"

namespace Playtest {

Guide GateRunGuide() {
    return {.Game = VJ::Game(), .ScenePrefixes = {"__VJ/"}};
}

} // namespace Playtest
