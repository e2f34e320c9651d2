#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// A button that every click switches on or off.
class Toggle : public Cloneable<Toggle, Button> {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    /// Only `OnStateChanged` hears of it, so the look follows and the game does not.
    void SetOnSilently(bool on);

protected:
    void Activate() override;

private:
    bool _isOn = false;
};

} // namespace Engine
