#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {

/// The vibration patterns that a host can play.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
ENUM_NAMES(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact)

} // namespace Engine
