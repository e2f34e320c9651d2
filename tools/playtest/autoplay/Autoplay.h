#pragma once

#include "playtest/Stage.h"
#include "playtest/Words.h"

namespace Playtest {

/// `autoplay worlds N [idle-meta]`: plays Kitbag as a sensible person would, and prints a line for each run. It reads
/// the game's objects to decide, but acts by touch alone.
void Autoplay(Stage& stage, Words& words);

} // namespace Playtest
