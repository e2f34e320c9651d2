/*
 * Loads the pack options from a JSON file and checks them on the way in, so that the shop and
 * popup code can use them without further tests.
 */
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/Tables.h"

namespace Kitbag {

void QXShopLoadoutPackOption::Fields(Record& record) {
    record.Required("ID", ID)("WorldsToBeOnShop", WorldsToBeOnShop)("WorldsForPopup", WorldsForPopup);
    record("LevelIncreaseAmount", LevelIncreaseAmount)("WeaponsToUpgrade", WeaponsToUpgrade);
    record("DiamondRewardAmount", DiamondRewardAmount)("UpgradeTokenRewardAmount", UpgradeTokenRewardAmount);
    // The pack takes card indices modulo the size of this list, which would divide by zero if it
    // were empty.
    record.Check(!WeaponsToUpgrade.empty(), "WeaponsToUpgrade needs a weapon");
    // Needs the loadout table, which must therefore be available when this config is read.
    for (const QXPlaceableName weapon : WeaponsToUpgrade)
        record.Check(Tables::Loadout().Find(weapon), NameOf(weapon) + " is not in the loadout");
}

void QXShopLoadoutPackConfig::Register() {
    Assets::Register<QXShopLoadoutPackConfig>(Path, [] { return Content::Load<QXShopLoadoutPackConfig>(Path); });
}

const QXShopLoadoutPackConfig& QXShopLoadoutPackConfig::Get() {
    return Assets::Load<QXShopLoadoutPackConfig>(Path);
}

void QXShopLoadoutPackConfig::Fields(Record& record) {
    record("StarterPackOptions", StarterPackOptions)("PremiumPackOptions", PremiumPackOptions);
    // The shop draws a random option when none fits the world, and an empty list would leave it
    // nothing to draw.
    record.Check(!StarterPackOptions.empty() && !PremiumPackOptions.empty(), "each kind of pack needs an option");
}

} // namespace Kitbag
