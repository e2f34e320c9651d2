/*
 * Builds the page of weapon cards and keeps the saved upgrade counts. OnStart makes one card for
 * each loadout entry and subscribes to the static upgrade event, so a level gained in the popup or
 * from a pack fills the cards anew.
 */
#include "games/kitbag/loadout/QXLoadoutUI.h"

#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/config/StoredLevel.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/loadout/QXLoadoutCard.h"

namespace Kitbag {
namespace {

constexpr const char* UpgradeCountKey = "LoadoutUpgradeCount";
/// Far more than any weapon has levels; it keeps a damaged count from the price formula.
constexpr int MostDiamondUpgrades = 1000;

std::string DiamondCountKey(QXPlaceableName weapon) {
    // Part of the save format: a changed weapon name or suffix would start that weapon's count
    // from nothing.
    return NameOf(weapon) + "-UpgradeWithDiamondCount";
}
int DiamondUpgradesOf(QXPlaceableName weapon) {
    return ReadStoredLevel(DiamondCountKey(weapon), MostDiamondUpgrades);
}

} // namespace

int QXLoadoutUI::LoadoutUpgradeCount() {
    return Prefs::GetInt(UpgradeCountKey);
}
void QXLoadoutUI::SetLoadoutUpgradeCount(int count) {
    Prefs::SetInt(UpgradeCountKey, count);
}

int QXLoadoutUI::GetDiamondUnlockCost(QXPlaceableName weaponName) {
    // Rounded up, so a curve value of 12.2 costs 13 diamonds.
    return int(std::ceil(Tables::Loadout().DiamondUnlockCost.GetValueForLevel(DiamondUpgradesOf(weaponName))));
}

void QXLoadoutUI::CountDiamondUpgrade(QXPlaceableName weaponName) {
    Prefs::SetInt(DiamondCountKey(weaponName), DiamondUpgradesOf(weaponName) + 1);
}

void QXLoadoutUI::OnStart() {
    for (const QXLoadoutData& data : _weaponConfig->LoadoutConfig->LoadoutDatas) {
        QXLoadoutCard& card = _cardTemplate.InstantiateUnder(_cardsParent);
        card.Object().SetName(NameOf(data.WeaponName) + "Card");
        card.Init(data);
        _loadoutCards.push_back(card);
    }
    // Asked after the loop, as CanUpgrade has no answer until a card's Init has run.
    _notificationBubble->SetActive(std::ranges::any_of(_loadoutCards, &QXLoadoutCard::CanUpgrade));
    OnLoadoutCardUpgrade.Subscribe(this, &QXLoadoutUI::RefreshLoadoutCards);
}

void QXLoadoutUI::RefreshLoadoutCards() {
    // Cards and entries are matched by position, so the list must keep the order and length it had
    // in OnStart.
    for (std::size_t i = 0; i < _loadoutCards.size(); ++i)
        _loadoutCards[i]->Init(_weaponConfig->LoadoutConfig->LoadoutDatas[i]);
}

} // namespace Kitbag
