#pragma once

#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Sends one small icon from a unit on the battlefield to its counter.
UIParticleData FlyIconFrom(const Transform& unit, UIParticleType icon, Action onLanded = {});

} // namespace Kitbag
