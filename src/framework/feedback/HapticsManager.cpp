/*
 * Plays haptics through the host while the stored setting allows it. The setting is read afresh
 * for each call and counts as on until one is stored.
 */
#include "framework/feedback/HapticsManager.h"

#include "engine/core/Host.h"
#include "framework/prefs/Prefs.h"

namespace Drune {
namespace {

constexpr const char* EnabledKey = "HapticsEnabled";

} // namespace

bool HapticsManager::HapticsEnabled() {
    return Prefs::GetInt(EnabledKey, 1) == 1;
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    Prefs::SetInt(EnabledKey, enabled ? 1 : 0);
}

void HapticsManager::PlayHaptic(HapticPreset type) {
    if (HapticsEnabled())
        Host::Current().PlayHaptic(type);
}

} // namespace Drune
