#pragma once

#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "widgets/Buttons.h"

namespace Kitbag {

inline constexpr Vec2 CurrencyCounterSize{230.f, 68.f};

/// Named "GoldCounter", "DiamondCounter" or "TokenCounter". Icons fly to its child "Icon".
QXCurrencyUI& AddCurrencyCounter(SceneObject& parent, QXCurrencyType currency, const Spot& spot);
/// A red "!" that swings on the parent's top right corner. It starts hidden.
RectTransform& AddNotificationBubble(SceneObject& parent, std::string name = "Bubble", Vec2 offset = Vec2(-14.f));
/// Lets a button that was made with `isAdvert` fade while there is no video.
QXRewardedAdButton& MakeRewardedAdButton(const ButtonParts& button);

} // namespace Kitbag
