#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/shop/ShopOfferConfig.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// One of the shop's diamond offers, sold outside the shop and its transaction log.
class QXSingleOfferUI : public Component {
public:
    std::string _offerID;
    Ref<Label> _priceText;
    Ref<Image> _icon;
    Ref<Label> _titleText;
    Sprite _gemSprite;
    Ref<RectTransform> _gemRect;

    void OnPurchaseButtonClicked();

private:
    void OnStart() override;
    void GrantDiamonds();

    ShopOfferConfig _offerConfig;
};

} // namespace Kitbag
