#pragma once

#include "games/kitbag/settings/SettingsUI.h"

namespace Kitbag {

/// The settings popup and its language picker, hidden until `settingsButton` is pressed. It covers `screen`.
/// `addLastRow` may add one more button, to fill the rectangle that it is given at the foot of the popup.
SettingsUI& AddSettingsPopup(SceneObject& screen, Button& settingsButton,
                             const std::function<void(RectTransform&)>& addLastRow = {});

} // namespace Kitbag
