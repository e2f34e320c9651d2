/*
 * Leads the player by a pointing hand to the shop tab and then to the claim button, in a single
 * routine that waits on the menu's state. Run ends at once if the guide is done or disabled, the
 * main FTUE is not complete, or the world is too low. Otherwise it waits for the pack popup to
 * close, points at the tab, scrolls to the freebies and points again.
 */
#include "games/kitbag/shop/QXFreebiesFTUEManager.h"

#include "framework/prefs/Prefs.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/loadout/QXLoadoutPackPopupManager.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/shop/QXFreebiesUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

constexpr std::string_view CompletedKey = "FreebiesFTUECompleted";
constexpr float PauseSeconds = 0.5f;
constexpr float TabHandDegrees = 35.f;
constexpr int FreebiesCurrency = 2;

QXMainMenu& Menu() {
    return *QXMainMenu::Instance;
}

bool IsPackPopupClosed() {
    return !QXLoadoutPackPopupManager::IsPopupVisible;
}

bool IsShopTabActive() {
    return Menu().ActiveContent == Menu().ShopContent;
}

} // namespace

bool QXFreebiesFTUEManager::Completed() {
    return Prefs::GetBool(CompletedKey);
}

void QXFreebiesFTUEManager::SetCompleted(bool completed) {
    Prefs::SetBool(CompletedKey, completed);
}

void QXFreebiesFTUEManager::OnWake() {
    // Stored as well, so the guide stays done even if DisableFTUE is cleared later.
    if (Menu().DisableFTUE)
        SetCompleted(true);
}

Routine QXFreebiesFTUEManager::Run() {
    if (Completed() || Menu().DisableFTUE || !QXFTUEManager::Completed() ||
        QXWorldSelectorUI::LatestWorldUnlocked() < _unlockLevel)
        co_return;
    // Stored before the first wait, so a guide that is broken off half way does not start again.
    SetCompleted(true);
    if (QXFreebiesUI::AnyFreebiesClaimed())
        co_return;
    co_await Seconds(PauseSeconds);
    co_await Until(IsPackPopupClosed);
    // Without the store the shop is never built, and there is nothing to point at.
    if (!Menu().FreebiesUI)
        co_return;
    co_await PointToShopTab();
    ShopController::SnapViewToCurrencySection(FreebiesCurrency);
    co_await Seconds(PauseSeconds);
    co_await PointToClaimButton();
}

Routine QXFreebiesFTUEManager::PointToShopTab() {
    const Ref<RQFTUEHand> hand = PointAt(*_shopTabButton);
    hand->Object().SetRotation(RotationZ(TabHandDegrees));
    co_await Until(IsShopTabActive);
    hand->Kill();
}

Routine QXFreebiesFTUEManager::PointToClaimButton() {
    Ref<RQFTUEHand> hand;
    // Ends on the stored claim, not on the press, so the hand stays while a video is still
    // running.
    while (!QXFreebiesUI::AnyFreebiesClaimed()) {
        // The hand goes with the button whenever the shop is rebuilt.
        if (!hand && Menu().FreebiesUI)
            hand = PointAt(Menu().FreebiesUI->ClaimButton());
        co_await NextFrame();
    }
    // The claim can come while there is no hand, for instance just after a rebuild.
    if (hand)
        hand->Kill();
}

RQFTUEHand& QXFreebiesFTUEManager::PointAt(Transform& target) const {
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(Menu().MainMenuCanvas);
    hand.Init(target);
    return hand;
}

} // namespace Kitbag
