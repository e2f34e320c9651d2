#pragma once

#include "engine/ui/Button.h"
#include "framework/shop/ShopOfferUI.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// An offer card whose button is off while the player cannot afford it.
class QXShopOfferUI : public ShopOfferUI {
public:
    Ref<Button> _purchaseButton;
    Ref<SceneObject> _hotTag;
    Ref<SceneObject> _bestValueTag;

    void Setup(const ShopOfferConfig& config) override;
    void OnBuyButtonClicked(bool free) override;

private:
    void RefreshAffordability();
};

} // namespace Kitbag
