/*
 * Builds the asset paths of icons, flags and weapon pictures from names and codes.
 */
#include "games/kitbag/config/GameArt.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Kitbag {

Sprite CurrencyIcon(QXCurrencyType currency) {
    return "kitbag/art/icons/" + ToLower(NameOf(currency));
}

Sprite LanguageFlag(std::string_view languageCode) {
    return Sprite("kitbag/art/icons/language").With(languageCode);
}

Sprite WeaponPicture(QXPlaceableName weapon, int level) {
    // Knife at level 2 gives "kitbag/art/weapons/Knife@level2".
    return Format("kitbag/art/weapons/{0}@level{1}", weapon, level);
}

} // namespace Kitbag
