/*
 * Opens a section by world progress, or at once for a level of 0 or less, and fills only open
 * sections.
 */
#include "games/kitbag/shop/QXShopSectionUI.h"

#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {

void QXShopSectionUI::Setup(const ShopPageSectionConfig& config) {
    const bool isOpen = _unlockLevel <= 0 || QXWorldSelectorUI::LatestWorldUnlocked() >= _unlockLevel;
    Object().SetActive(isOpen);
    if (isOpen)
        ShopSectionUI::Setup(config);
}

} // namespace Kitbag
