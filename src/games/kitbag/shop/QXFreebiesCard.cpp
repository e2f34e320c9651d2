/*
 * Turns a card's state into the parts that are shown or hidden; the amount and icon are set even
 * for None.
 */
#include "games/kitbag/shop/QXFreebiesCard.h"

#include "engine/core/Format.h"

namespace Kitbag {

void QXFreebiesCard::Init(QXFreebiesCardState state, int amount, Sprite icon) {
    using enum QXFreebiesCardState;
    _amountText->SetText(ToText(amount));
    _icon->SetSprite(icon);
    if (state == None)
        return;
    _notificationBubble->SetActive(state == Available);
    // Claimed and Locked share the cover, and the text or the lock tells them apart.
    _claimedCover->SetActive(state != Available);
    _claimedText->SetActive(state == Claimed);
    _lockIcon->SetActive(state == Locked);
    _shine->SetActive(state != Claimed);
}

void QXFreebiesSeparator::Init(bool locked) {
    _locked->SetActive(locked);
    _unlocked->SetActive(!locked);
}

} // namespace Kitbag
