/*
 * Shows one reward of the offer as an icon and a count, so an amount of 5 reads "x5".
 */
#include "games/kitbag/run/QXReviveOfferCard.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/GameArt.h"

namespace Kitbag {

void QXReviveOfferCard::Init(QXCurrencyType currency, int amount) {
    Object().SetActive(true);
    _icon->SetSprite(CurrencyIcon(currency));
    _amount->SetText(fmt::format("x{}", amount));
}

} // namespace Kitbag
