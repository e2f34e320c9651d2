/*
 * Works out the texts and prices for a weapon's next level, and whether the player's tokens or
 * diamonds cover them.
 */
#include "games/kitbag/loadout/LoadoutProgress.h"

#include "engine/core/Format.h"
#include "framework/utils/StringExtensions.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"

namespace Kitbag {

std::string LoadoutProgress::KillText() const {
    const std::string kills = StringExtensions::ToAbbreviatedString(Kills());
    return _weapon.IsMaxLevel() ? kills
                                : kills + '/' + StringExtensions::ToAbbreviatedString(_weapon.KillCountRequired());
}

std::string LoadoutProgress::LevelText(int level) {
    // A stored level of 0 reads "Lv. 1".
    return Format("Lv. {0}", level + 1);
}

int LoadoutProgress::TokenCost() const {
    // Indexed by the current level, so a weapon at level 0 pays the first entry. A level past the
    // end of the list throws.
    return Tables::Loadout().UnlockCostByLevel.at(std::size_t(_weapon.Level()));
}
int LoadoutProgress::DiamondCost() const {
    return QXLoadoutUI::GetDiamondUnlockCost(_weapon.WeaponName);
}
bool LoadoutProgress::HasTokens() const {
    // A balance equal to the cost is enough.
    return QXCurrencyManager::UpgradeToken() >= TokenCost();
}
bool LoadoutProgress::HasDiamonds() const {
    return QXCurrencyManager::Diamond() >= DiamondCost();
}

} // namespace Kitbag
