#pragma once

#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"

namespace Kitbag {

/// Hidden until it is opened.
DruneEquipmentDetailsPopupUI& BuildEquipmentPopup(RectTransform& popups);

} // namespace Kitbag
