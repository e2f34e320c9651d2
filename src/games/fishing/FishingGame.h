#pragma once

#include "engine/host/GameDefinition.h"

namespace _Fishing {

/// The fishing game, as the window and playtest start it.
Engine::GameDefinition Game();

} // namespace _Fishing
