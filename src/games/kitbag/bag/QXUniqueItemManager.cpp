/*
 * Opens the unique-item popup, deals its cards and hands over the chosen item. A click opens the
 * popup and fills the cards from the stored index; a card then calls GetUniqueItem, which moves
 * the index on, counts the item, places it on the board and closes the popup.
 */
#include "games/kitbag/bag/QXUniqueItemManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/bag/QXUniqueItemPopupChoice.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXGameManager.h"
#include "publisher/Services.h"

namespace Kitbag {

namespace {

constexpr float PopupSeconds = 0.2f;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

} // namespace

void QXUniqueItemManager::OnStart() {
    _backgroundBlocker->OnClick.Subscribe(this, &QXUniqueItemManager::ClosePopup);
}

void QXUniqueItemManager::OnUniqueItemButtonClicked() {
    if (Game().IsBattleStarted())
        return;
    SetOpen(true);
    DealChoices();
    SoundManager::PlayClip("Select", {.volume = 0.5f});
    Publisher::Services::Current().ReportRewardedButtonShown("UniqueItem");
}

void QXUniqueItemManager::DealChoices() const {
    const std::vector<QXBuyEntry>& entries = QXGameManager::CurrentWaveConfig().UniqueBuyConfig.BuyEntries;
    auto index = std::size_t(QXUniqueItemButton::UniqueBuyIndex());
    // The list wraps around: from index 4, three cards out of five entries show 4, 0 and 1. There
    // must be at least one entry, and each one dealt needs an item.
    for (const Ref<QXUniqueItemPopupChoice>& card : _choiceButtons)
        card->Init(entries[index++ % entries.size()].Items.front().PlaceableName);
}

void QXUniqueItemManager::GetUniqueItem(QXPlaceableName uniqueItem) {
    // Tested again because an advert has run since the popup opened.
    if (Game().IsBattleStarted() || ItemsLeft() <= 0)
        return;
    // The index moves on by a whole hand, but only when an item is granted; closing the popup
    // brings the same cards back. Adding as doubles keeps the sum from overflowing an int.
    const double nextOffer = double(QXUniqueItemButton::UniqueBuyIndex()) + double(_choiceButtons.size());
    QXUniqueItemButton::SetUniqueBuyIndex(TruncateToInt(nextOffer));
    ++UniqueItemBoughtInLevel;
    Game().BottomBoard->PlaceUniqueItemOnBottomBoard(uniqueItem);
    UniqueItemButton->Refresh();
    ClosePopup();
}

void QXUniqueItemManager::ClosePopup() {
    SetOpen(false);
}

void QXUniqueItemManager::SetOpen(bool isOpen) {
    _backgroundBlocker->Object().SetActive(isOpen);
    QXInputManager::Disabled = isOpen;
    // Otherwise a quick close would leave two tweens pulling at the popup.
    _popupTween.Kill();
    _popupTween = isOpen ? GrowIn(_popup, PopupSeconds) : ShrinkAway(_popup, PopupSeconds);
    Game().BottomBoard->BoardVisual->SetEnabled(!isOpen);
    Game().PanCameraDown(isOpen);
}

} // namespace Kitbag
