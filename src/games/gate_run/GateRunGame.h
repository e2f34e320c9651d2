#pragma once

#include "engine/host/GameDefinition.h"

namespace VJ {

/// The gate-run game, as the window and playtest start it.
Engine::GameDefinition Game();

} // namespace VJ
