#pragma once

#include "engine/ui/Image.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// One on/off line of the settings, bound to a stored key.
class SettingsUILine : public Component {
public:
    std::string _prefsKey = "JQ7_SomethingEnabled";
    /// Slides left by its own width to switch off.
    Ref<RectTransform> _handleBG;
    Ref<Image> _handleImage;
    Color _handleImageEnabledColor = Colors::White;
    Color _handleImageDisabledColor = Colors::Grey;
    float _handleMoveDuration = 0.1f;
    Ref<Image> _toggleImage;
    Color _toggleImageEnabledColor = Colors::White;
    Color _toggleImageDisabledColor = Colors::Black;

    /// The setting's state, not the component's.
    bool IsEnabled() const { return _isOn; }
    void SetEnabled(bool value, bool instant);
    void Enable(bool instant) { SetEnabled(true, instant); }
    void Disable(bool instant) { SetEnabled(false, instant); }
    void Toggle() { SetEnabled(!_isOn, false); }

private:
    bool _isOn = true;
};

} // namespace Kitbag
