/*
 * Runs a one-time guided sequence in the main menu, in which a hand points at the equipment tab,
 * then at an item, then at the equip button. StartFTUE checks IsDue, waits for a chest if the page
 * holds no item, and then awaits one Teach routine after another. These poll every frame until the
 * menu's state, or a flag set by an event handler, shows that the player has acted.
 */
#include "games/kitbag/tutorial/QXEquipmentFTUEManager.h"

#include "framework/feedback/RQFTUEHand.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXSmallChestUI.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

constexpr const char* CompletedKey = "EquipmentFTUECompleted";
constexpr float TabHandDegrees = 35.f;
constexpr float PauseAfterTab = 0.5f;

DruneEquipableItemPageUI& EquipmentPage() {
    return *DruneEquipableItemManager::Instance()->PageUI;
}

// Null while the page's container holds no item, which is what keeps StartFTUE waiting for chests.
Ref<DruneEquipableItem> FirstItem() {
    return EquipmentPage().EquipableItemContainer->GetInChildren<DruneEquipableItem>();
}

void Dismiss(Ref<RQFTUEHand> hand) {
    if (hand)
        hand->Kill();
}

} // namespace

bool QXEquipmentFTUEManager::Completed() {
    return Prefs::GetBool(CompletedKey);
}
void QXEquipmentFTUEManager::SetCompleted(bool completed) {
    Prefs::SetBool(CompletedKey, completed);
}

// The flag is saved, so the lesson stays completed even after DisableFTUE is switched off again.
void QXEquipmentFTUEManager::OnWake() {
    if (QXMainMenu::Instance->DisableFTUE)
        SetCompleted(true);
}

bool QXEquipmentFTUEManager::IsDue() const {
    if (Completed() || QXMainMenu::Instance->DisableFTUE || !QXFTUEManager::Completed())
        return false;
    // With the default _unlockLevel of 4, a latest world of 3 is too early and 4 is enough. The
    // override replaces only this condition, not the ones above.
    return QXWorldSelectorUI::LatestWorldUnlocked() >= _unlockLevel || QXBaseUpgradesBottomButton::UnlockOverride();
}

Routine QXEquipmentFTUEManager::StartFTUE() {
    if (!IsDue())
        co_return;
    while (!FirstItem()) {
        co_await AwaitChest();
        // Each claim starts another run; only the first to get here points.
        if (Completed())
            co_return;
    }
    const Ref<DruneEquipableItem> item = FirstItem();
    // Set before the first hand appears, so that another run still waiting for a chest stops at
    // its check, and a lesson broken off half way does not come back.
    SetCompleted(true);
    InProgress = true;
    co_await TeachTab();
    co_await Seconds(PauseAfterTab);
    // The item was found before the pause and may be gone by now; the current first item, possibly
    // null, then takes its place.
    co_await TeachItem(item ? item : FirstItem());
    co_await TeachEquipButton();
    InProgress = false;
}

Routine QXEquipmentFTUEManager::AwaitChest() {
    QXSmallChestUI::OnClaimed.Subscribe(this, &QXEquipmentFTUEManager::OnAnySmallChestClaimed);
    while (!_anySmallChestClaimed)
        co_await NextFrame();
    _anySmallChestClaimed = false;
}

Routine QXEquipmentFTUEManager::TeachTab() {
    const Ref<RQFTUEHand> hand = PointAt(_equipmentTabButton);
    hand->Object().SetLocalRotation(RotationZ(TabHandDegrees));
    // Polls the open content, so the step ends at once if the tab is open already.
    while (QXMainMenu::Instance->ActiveContent != QXMainMenu::Instance->BaseUpgradesContent)
        co_await NextFrame();
    Dismiss(hand);
}

Routine QXEquipmentFTUEManager::TeachItem(Ref<DruneEquipableItem> item) {
    // A quick player may have equipped the only item during the pause, which leaves nothing to point at.
    const Ref<RQFTUEHand> hand = item ? PointAt(item) : nullptr;
    DruneEquipmentDetailsPopupUI::OnPopupOpened.Subscribe(this, &QXEquipmentFTUEManager::OnPopupOpened);
    while (!_firstItemClicked)
        co_await NextFrame();
    DruneEquipmentDetailsPopupUI::OnPopupOpened.Unsubscribe(this);
    Dismiss(hand);
}

// Ends when the details popup closes, by whatever means, since the handler does not look at what
// was equipped.
Routine QXEquipmentFTUEManager::TeachEquipButton() {
    const Ref<RQFTUEHand> hand = PointAt(EquipmentPage().DetailsPopupUI->EquipButton());
    DruneEquipmentDetailsPopupUI::OnPopupClosed.Subscribe(this, &QXEquipmentFTUEManager::OnPopupClosed);
    while (!_firstItemEquipped)
        co_await NextFrame();
    DruneEquipmentDetailsPopupUI::OnPopupClosed.Unsubscribe(this);
    Dismiss(hand);
}

Ref<RQFTUEHand> QXEquipmentFTUEManager::PointAt(ObjectRef target) const {
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(QXMainMenu::Instance->MainMenuCanvas);
    hand.Init(target);
    return hand;
}

} // namespace Kitbag
