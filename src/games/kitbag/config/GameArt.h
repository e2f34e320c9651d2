#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/config/QXCurrencyType.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// The gold, diamond or token icon.
Sprite CurrencyIcon(QXCurrencyType currency);
Sprite LanguageFlag(std::string_view languageCode);
/// A weapon as it lies in the bag and shows on cards.
Sprite WeaponPicture(QXPlaceableName weapon, int level = 0);

} // namespace Kitbag
