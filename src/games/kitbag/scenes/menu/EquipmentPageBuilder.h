#pragma once

#include "games/kitbag/castle/QXCastleVisualizer.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"

namespace Kitbag {

struct EquipmentPageParts {
    DruneEquipableItemManager& Manager;
    DruneEquipableItemPageUI& Page;
    /// Its pictures on the tab's button are the tab bar's to wire.
    QXCastleVisualizer& Visualizer;
};

/// Fills `room`, the part of the tab between the counters and the tab bar, and adds the scene's equipment manager.
/// The details popup and the flying cards go on `popups`, which covers the screen.
EquipmentPageParts BuildEquipmentPage(RectTransform& room, RectTransform& popups);

} // namespace Kitbag
