#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// The fishing game.
Guide FishingGuide();

} // namespace Playtest
