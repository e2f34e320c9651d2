#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

/// Shows diamonds or tokens that have been paid already: their icons fly into the counter and count it up, and then,
/// unless `owner` has gone, the counter shows the balance. They start at a pixel, by default in the screen's middle.
void PlayCurrencyBurst(const Component& owner, QXCurrencyType currency, int amount,
                       std::optional<Vec2> screenPoint = {});
/// The same for a wave's gold or diamonds, with small icons.
void PlayWaveBurst(const Component& owner, QXCurrencyType currency, int amount);
/// The same for a purchase: full-size icons from the screen's middle, with the sound of coins.
void PlayPurchaseBurst(const Component& owner, QXCurrencyType currency, int amount, Sprite icon,
                       Ref<RectTransform> target);

} // namespace Kitbag
