#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// The road-duel game.
Guide RoadDuelGuide();

} // namespace Playtest
