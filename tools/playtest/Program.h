#pragma once

#include "engine/host/GameDefinition.h"

namespace Playtest {

/// Reads playtest's options, plays the script on that game, and gives the exit code.
int RunProgram(const Engine::GameDefinition& game, int argumentCount, const char* const* arguments);

} // namespace Playtest
