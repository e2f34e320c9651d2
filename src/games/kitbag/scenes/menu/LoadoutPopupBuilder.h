#pragma once

#include "games/kitbag/loadout/QXLoadoutInfoPanel.h"

namespace Kitbag {

/// It starts hidden.
QXLoadoutInfoPanel& BuildLoadoutPopup(RectTransform& popups);

} // namespace Kitbag
