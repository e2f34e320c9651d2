#pragma once

#include "engine/host/GameDefinition.h"

namespace Kitbag {

/// The main game, as the window, playtest and the content check start it.
Engine::GameDefinition Game();

} // namespace Kitbag
