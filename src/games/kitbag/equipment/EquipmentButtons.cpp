/*
 * Drives the merge button and the tabs of the equipment page. The merge button is usable while the
 * page's merge slots are all filled. The tabs share one static active tab and one static event,
 * through which a click on one tab makes the others drop their highlight.
 */
#include "games/kitbag/equipment/EquipmentButtons.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"

namespace Kitbag {
namespace {

DruneEquipableItemPageUI& Page() {
    return *DruneEquipableItemManager::Instance()->PageUI;
}

} // namespace

void DruneEquipableItemMergeButton::Refresh() {
    const bool isReady = std::ranges::all_of(Page().MergeItemSlots, [](const auto& slot) { return slot->HasItem(); });
    _button->SetInteractable(isReady);
    _mergeText->SetColor(isReady ? _activeTextColor : _passiveTextColor);
}

void DruneEquipableItemMergeButton::Merge() {
    if (Page().MergeItems())
        SoundManager::PlayClip("CastleItemMerge");
    // Runs after a refused merge as well, so the button matches the slots either way.
    Refresh();
}

void DruneTabActionButton::OnStart() {
    OnActionButtonClicked.Subscribe(this, &DruneTabActionButton::OnDifferentActionButtonClicked);
}

void DruneTabActionButton::OnClick() {
    if (ActiveActionButton == this)
        return;
    // Set before the event is raised: the clicked tab is subscribed too and would otherwise switch
    // its own highlight off.
    ActiveActionButton = this;
    ShowActive(true);
    _scrollViewToReset->SetVerticalNormalizedPosition(1.f);
    OnActionButtonClicked.Raise();
}

void DruneTabActionButton::OnDifferentActionButtonClicked() {
    if (ActiveActionButton != this)
        ShowActive(false);
}

void DruneTabActionButton::ShowActive(bool isActive) {
    _bgImage->SetSprite(isActive ? _activeBGSprite : _passiveBGSprite);
    _text->SetColor(isActive ? _activeColor : _passiveColor);
}

void DruneTabActionButton::DiscardMergeComponents() {
    if (Page().FirstPick())
        Page().OpenPage();
}

} // namespace Kitbag
