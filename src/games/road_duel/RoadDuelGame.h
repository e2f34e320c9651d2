#pragma once

#include "engine/host/GameDefinition.h"

namespace RQ {

/// The road-duel game, as the window and playtest start it.
Engine::GameDefinition Game();

} // namespace RQ
