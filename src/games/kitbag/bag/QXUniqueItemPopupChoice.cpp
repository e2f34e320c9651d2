/*
 * Shows one weapon on a card and, once its advert has ended in success, asks the manager for that
 * weapon.
 */
#include "games/kitbag/bag/QXUniqueItemPopupChoice.h"

#include "engine/text/Label.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

void QXUniqueItemPopupChoice::Init(QXPlaceableName weapon) {
    _weapon = weapon;
    for (const auto& [name, picture] : _weaponVisuals)
        picture->SetActive(name == weapon);
    _itemName->SetText(NameOf(weapon));
}

void QXUniqueItemPopupChoice::Claim() {
    _rvThrobber->SetActive(true);
    // The card may be destroyed while the advert runs, so the callback holds a reference and tests
    // it before use.
    const auto onEnded = [card = Ref(this)](bool success) {
        if (card)
            card->OnAdvertEnded(success);
    };
    QXAdManager::Instance()->TryShowRV(onEnded, "UniqueItem");
}

void QXUniqueItemPopupChoice::OnAdvertEnded(bool success) {
    // The throbber goes away after a failure too, but nothing is granted then.
    _rvThrobber->SetActive(false);
    if (success)
        QXGameManager::Instance()->UniqueItemManager->GetUniqueItem(_weapon);
}

} // namespace Kitbag
