#pragma once

#include "engine/tween/Curve.h"

#include <string_view>

namespace Drune::ResourceSystem {
using namespace Engine;

/// How units fly into the world views and how a carried stack leans. One is shared, "DefaultStackingConfig".
struct StackingConfig {
    static constexpr std::string_view DefaultPath = "DefaultStackingConfig";

    /// Seconds of a unit's flight into a view.
    float AnimDuration = 0.3f;
    /// Height added at the top of a flight.
    float MaxElevation = 1.f;
    float MaxLean = 0.3f;
    /// The carrier's speed at which the lean is largest.
    float MaxLeanSpeed = 5.f;
    /// From the relative height of a layer, 0 to 1, to its share of the lean.
    Curve StackLeanCurve;
    /// From the flight's progress to the share of its height.
    Curve ElevationChange;
    /// From the flight's progress to the share of the way travelled.
    Curve MoveCurve;
    float PickupDelay = 0.1f;

    /// Registers the shared one.
    static void RegisterDefault();
};

} // namespace Drune::ResourceSystem
