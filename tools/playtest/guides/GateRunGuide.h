#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// The gate-run game, with its sensible player.
Guide GateRunGuide();

} // namespace Playtest
