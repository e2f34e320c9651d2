#pragma once

#include "framework/shop/ShopSectionUI.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// A section that stays hidden until a world is unlocked. Its page counts it all the same.
class QXShopSectionUI : public ShopSectionUI {
public:
    int _unlockLevel = -1;

    void Setup(const ShopPageSectionConfig& config) override;
};

} // namespace Kitbag
