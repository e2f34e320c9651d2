#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// Kitbag, with its sensible player.
Guide KitbagGuide();

} // namespace Playtest
