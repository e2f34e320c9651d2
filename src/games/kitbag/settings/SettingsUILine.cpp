/*
 * Shows a setting's state and stores it in the same call, so colours, handle, _isOn and preference
 * change together.
 */
#include "games/kitbag/settings/SettingsUILine.h"

#include "engine/tween/Tweens.h"
#include "framework/prefs/Prefs.h"

namespace Kitbag {

void SettingsUILine::SetEnabled(bool value, bool instant) {
    _handleImage->SetColor(value ? _handleImageEnabledColor : _handleImageDisabledColor);
    _toggleImage->SetColor(value ? _toggleImageEnabledColor : _toggleImageDisabledColor);
    KillTweens(_handleBG);
    // On rests at x = 0; a handle 60 wide moves to x = -60 for off.
    AnchoredMoveXTo(_handleBG, value ? 0.f : -_handleBG->Size().x, instant ? 0.f : _handleMoveDuration).RealTime();
    _isOn = value;
    Prefs::SetBool(_prefsKey, value);
}

} // namespace Kitbag
