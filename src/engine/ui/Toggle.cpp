/*
 * Switching raises OnStateChanged before OnValueChanged, and a click does both before the button's
 * own activation runs.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    SetOnSilently(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    if (std::exchange(_isOn, on) != on)
        OnStateChanged.Raise();
}

void Toggle::Activate() {
    SetOn(!_isOn);
    Button::Activate();
}

} // namespace Engine
