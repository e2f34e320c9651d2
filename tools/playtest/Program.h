#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// Reads playtest's options, plays the script on those programs, and gives the exit code. A script that names no scene
/// plays the first.
int RunProgram(std::vector<Guide> guides, int argumentCount, const char* const* arguments);

} // namespace Playtest
