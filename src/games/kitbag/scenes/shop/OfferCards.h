#pragma once

#include "games/kitbag/shop/QXShopOfferUI.h"
#include "widgets/Widgets.h"

namespace Kitbag {

/// Three stand side by side.
inline constexpr Vec2 OfferCardSize{318.f, 440.f};
inline constexpr float WideCardWidth = 1000.f;

struct OfferCardParts {
    RectTransform& Root;
    Label& Title;
    /// White, behind the picture.
    Image& Glow;
    Image& Picture;
    ButtonParts Buy;
};

/// The look of a small card. With a `priceIcon`, that stands before the price.
OfferCardParts AddOfferCardLook(SceneObject& parent, std::string name, Vec2 size, Hue hue, Sprite priceIcon = {});

/// A card for one currency, that can be bought again and again.
QXShopOfferUI& AddOfferCard(SceneObject& parent, Hue hue);
/// One that can be had once in each rotation.
QXShopOfferUI& AddDailyCard(SceneObject& parent);
ShopBundleUI& AddBundleCard(SceneObject& parent);
QXShopOfferUI& AddTimedCard(SceneObject& parent);
ShopOfferUI& AddEquipmentPacksCard(SceneObject& parent);
/// A card that only carries what is built on it: that sells by itself.
RectTransform& AddCarrierCard(SceneObject& parent, float height);

} // namespace Kitbag
