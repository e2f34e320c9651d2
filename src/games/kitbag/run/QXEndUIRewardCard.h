#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/kitbag/config/QXCurrencyType.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Kitbag {

/// An amount of a currency, or a newly unlocked weapon. The cards of a row pop up one after another.
class QXEndUIRewardCard : public Component {
public:
    Ref<Image> _background;
    Ref<Image> _rewardIcon;
    Ref<Label> _rewardAmountText;
    /// Weapons take the one of `None`.
    OrderedMap<QXCurrencyType, Sprite> _backgroundSprites;

    void Init(QXCurrencyType currency, int amount, int initOrder);
    void Init(QXPlaceableName weapon, int initOrder);

private:
    void Show(QXCurrencyType background, Sprite icon, std::string_view text, int initOrder);
};

} // namespace Kitbag
