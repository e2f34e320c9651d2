#pragma once

#include "engine/audio/HapticPreset.h"

namespace Drune {
using namespace Engine;

/// The one way that game code makes the device vibrate.
class HapticsManager {
public:
    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    static void PlayHaptic(HapticPreset type);
};

} // namespace Drune
