#pragma once

#include "games/kitbag/language/QXLanguageSelectionUI.h"

namespace Kitbag {

/// Covers a screen with a button for each language, named by its code. It starts hidden.
QXLanguageSelectionUI& AddLanguagePicker(SceneObject& screen);

} // namespace Kitbag
