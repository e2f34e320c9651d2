#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Kitbag {

/// One reward of the revive offer.
class QXReviveOfferCard : public Component {
public:
    Ref<Image> _icon;
    Ref<Label> _amount;

    void Init(QXCurrencyType currency, int amount);
};

} // namespace Kitbag
