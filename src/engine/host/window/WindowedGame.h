#pragma once

#include "engine/host/GameDefinition.h"

namespace Engine {

/// Runs the game until its window is closed, and gives the program's exit code.
int PlayInWindow(const GameDefinition& game);

} // namespace Engine
