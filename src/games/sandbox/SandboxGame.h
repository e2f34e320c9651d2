#pragma once

#include "engine/host/GameDefinition.h"

namespace Yard {

/// The sandbox, as the window and playtest start it.
Engine::GameDefinition Game();

} // namespace Yard
