#pragma once

#include "games/kitbag/loadout/QXShopLoadoutPack.h"

namespace Kitbag {

/// With the ribbon on its top edge.
inline constexpr Vec2 LoadoutPackSize{1000.f, 680.f};

/// The shop's card, "StarterPack" or "PremiumPack". It chooses its option and tells the menu of itself as it starts.
QXShopLoadoutPack& AddShopLoadoutPack(SceneObject& parent, bool isPremium);
/// The offer that may greet the player as the menu opens.
void BuildLoadoutPackPopup(RectTransform& popups);

} // namespace Kitbag
