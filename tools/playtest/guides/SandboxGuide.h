#pragma once

#include "playtest/Guide.h"

namespace Playtest {

/// The yard of the characters framework.
Guide SandboxGuide();

} // namespace Playtest
