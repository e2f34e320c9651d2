/*
 * Shows a pack's weapon at the level it would have after the purchase.
 */
#include "games/kitbag/loadout/QXShopLoadoutPackCard.h"

#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/loadout/LoadoutProgress.h"

namespace Kitbag {

void QXShopLoadoutPackCard::Init(QXPlaceableName weapon, int levelUpgradeAmount) {
    const QXLoadoutData& data = *Tables::Loadout().Find(weapon);
    // Capped as the grant itself is: level 9 plus 2 with a maximum of 10 shows 10.
    _levelText->SetText(LoadoutProgress::LevelText(std::min(data.Level() + levelUpgradeAmount, data.MaxLevel())));
    _weaponNameText->SetText(NameOf(weapon));
    _weaponImage->SetSprite(data.WeaponIcon);
}

} // namespace Kitbag
