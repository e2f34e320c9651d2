/*
 * Describes the sandbox by its game and scenes alone, without a player.
 */
#include "playtest/guides/SandboxGuide.h"

#include "games/sandbox/SandboxGame.h"

namespace Playtest {

Guide SandboxGuide() {
    return {.Game = Yard::Game(), .ScenePrefixes = {"Sandbox/"}};
}

} // namespace Playtest
