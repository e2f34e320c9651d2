/*
 * Fills one weapon card from its loadout data and hands that weapon to the info panel on a click.
 * Init compares the required world with the latest unlocked one and shows either the locked or the
 * unlocked half. It can be run again on the same card, which is how a page brings its levels and
 * kills up to date.
 */
#include "games/kitbag/loadout/QXLoadoutCard.h"

#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/loadout/LoadoutProgress.h"
#include "games/kitbag/loadout/QXLoadoutInfoPanel.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {

void QXLoadoutCard::Init(const QXLoadoutData& loadoutData) {
    _loadoutData = &loadoutData;
    const bool isLocked = QXWorldSelectorUI::LatestWorldUnlocked() < loadoutData.WorldRequiredToUnlock;
    _locked->SetActive(isLocked);
    _unlocked->SetActive(!isLocked);
    _popupButton->SetInteractable(!isLocked);
    if (isLocked)
        ShowLocked();
    else
        ShowUnlocked();
}

void QXLoadoutCard::ShowLocked() {
    _lockedWeaponIcon->SetSprite(_loadoutData->WeaponIcon);
    // Worlds count from zero in the data and from one on screen: a requirement of 3 reads as world
    // 4.
    _lockedTextTranslator->SetFormatValues({_loadoutData->WorldRequiredToUnlock + 1});
    _lockedTextTranslator->Translate();
}

void QXLoadoutCard::ShowUnlocked() {
    const LoadoutProgress progress(*_loadoutData);
    _levelText->SetText(progress.LevelText());
    _weaponIcon->SetSprite(_loadoutData->WeaponIcon);
    _weaponNameText->SetText(NameOf(_loadoutData->WeaponName));
    _fill->SetFillAmount(progress.KillShare());
    _fill->SetSprite(progress.HasKills() ? _greenFillBar : _grayFillBar);
    _killCountText->SetText(progress.KillText());
    // Kills are a must, while either currency will do: enough diamonds without enough kills leave
    // the card plain.
    _canUpgrade = progress.HasKills() && (progress.HasTokens() || progress.HasDiamonds());
    SetUpgradeableVisuals();
}

void QXLoadoutCard::SetUpgradeableVisuals() {
    _upgradeArrow->SetActive(_canUpgrade);
    _unlockedBG->SetSprite(_canUpgrade ? _upgradeableUnlockedBG : _normalUnlockedBG);
    _unlockedWeaponBG->SetSprite(_canUpgrade ? _upgradeableWeaponBG : _normalWeaponBG);
    _unlockedBG->SetColor(_canUpgrade ? _upgradeableUnlockedBGColor : _normalUnlockedBGColor);
}

void QXLoadoutCard::OnUpgradeButtonClicked() {
    QXMainMenu::Instance->LoadoutUI->LoadoutInfoPanel->Init(*_loadoutData);
}

} // namespace Kitbag
