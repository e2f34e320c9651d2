/*
 * Shows and hides the diamond offer, with QXInputManager::Disabled set from opening to closing.
 */
#include "games/kitbag/shop/QXDiamondPurchasePopup.h"

#include "framework/shop/ShopController.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

void QXDiamondPurchasePopup::OpenPopup() {
    if (QXGameManager::Instance()->IsBattleStarted() || !ShopController::Initialized)
        return;
    QXInputManager::Disabled = true;
    _fadeBG->SetActive(true);
    _content->SetActive(true);
    KillTweensOwnedBy(this);
    GrowIn(_content).OwnedBy(this);
    // With the default of 2, the first two openings hold the close button back; the third tests 3
    // <= 2 and shows it without delay. Refused openings return earlier and are not counted.
    const bool holdsBackClosing = ++_popupOpenedCount <= _delayDisableAfterOpeningCount;
    GrowIn(_closeButton).Delay(holdsBackClosing ? _closeButtonAppearDelay : 0.f).OwnedBy(this);
}

void QXDiamondPurchasePopup::ClosePopup() {
    QXInputManager::Disabled = false;
    _fadeBG->SetActive(false);
    ShrinkAway(_content).OwnedBy(this);
}

} // namespace Kitbag
