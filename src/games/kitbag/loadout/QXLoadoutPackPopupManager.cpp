/*
 * Picks a loadout pack for the current world when the menu starts and shows it in a popup with a
 * late refusal button. OnStart stops early if another popup is due, then looks for a starter
 * option and after that for a premium one. The chosen ID is noted before the popup opens, so a
 * later start of the menu passes over it.
 */
#include "games/kitbag/loadout/QXLoadoutPackPopupManager.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/loadout/QXShopLoadoutPack.h"
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/talents/QXTalentsRefundManager.h"

namespace Kitbag {
namespace {

/// A visit opens with one popup at most; the pack keeps for the next.
bool IsAnotherPopupDue() {
    return QXMainMenu::Instance->SaveManager->IsLoadPopupOpen() || QXTalentsRefundManager::ResearchedTalentCount() > 0;
}

} // namespace

void QXLoadoutPackPopupManager::OnStart() {
    // The flag is static and outlives this component, so a popup that was open when the last menu
    // ended would still count as visible.
    IsPopupVisible = false;
    if (IsAnotherPopupDue())
        return;
    const QXShopLoadoutPackOption* option = NextOption(false);
    if (!option) {
        option = NextOption(true);
        // ShowPopup picks the template by this flag, so it has to be set first.
        _isPopupPremium = option != nullptr;
    }
    if (!option)
        return;
    _optionIDsShownThisSession.push_back(option->ID);
    ShowPopup(*option);
}

// The first fitting option in config order wins; null means that none fits this world or all that
// fit were shown.
const QXShopLoadoutPackOption* QXLoadoutPackPopupManager::NextOption(bool isPremium) const {
    for (const QXShopLoadoutPackOption& option : _config->Options(isPremium))
        if (std::ranges::count(option.WorldsForPopup, QXWorldSelectorUI::LatestWorldUnlocked()) > 0 &&
            std::ranges::count(_optionIDsShownThisSession, option.ID) == 0)
            return &option;
    return nullptr;
}

void QXLoadoutPackPopupManager::ShowPopup(const QXShopLoadoutPackOption& optionForPopup) {
    QXShopLoadoutPack& pack =
        (_isPopupPremium ? _premiumPackTemplate : _starterPackTemplate).InstantiateUnder(_packHolder);
    pack.InitForPopup(optionForPopup);
    _background->SetActive(true);
    _packHolder->SetActive(true);
    GrowIn(_packHolder);
    _noThanksTween = GrowIn(_noThanksButton).Delay(_noThanksDelay);
    // The pack's own button also closes the popup, without waiting for the store's answer.
    pack.Button->OnClick.Subscribe(this, &QXLoadoutPackPopupManager::ClosePopup);
    IsPopupVisible = true;
    SoundManager::PlayClip("LoadoutPopup", {.volume = 0.5f});
}

void QXLoadoutPackPopupManager::ClosePopup() {
    // After a quick purchase the button would otherwise still appear, alone over the menu.
    _noThanksTween.Kill();
    _background->SetActive(false);
    ShrinkAway(_packHolder);
    ShrinkAway(_noThanksButton);
    IsPopupVisible = false;
}

} // namespace Kitbag
