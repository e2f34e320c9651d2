/*
 * Checks that the campaign's worlds agree with the loadout and equipment tables and with what the
 * tutorials teach. A breach is logged as an error and the checks go on, so one run can report
 * many. The worlds are taken in table order, and their positions, counted from 0, are what the
 * unlock rules compare.
 */
#include "content_check/Campaign.h"

#include "engine/core/Log.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"

#include <ranges>

namespace ContentCheck {
using namespace Kitbag;

namespace {

// Counted from 0: the worlds at 0, 1 and 2 must hold no equipment, and the fourth world is the
// first that may.
constexpr int FirstWorldWithEquipment = 3;

void CheckTutorialSummons(const QXBuyConfig& summons) {
    using enum QXPlaceableName;
    const std::vector<QXPlaceableLevelPair> taught[] = {{{Knife}, {Soldier}}, {{Knife}, {Cell}}};
    // The comparison also covers length, so a script with fewer than two summons fails too. Later
    // summons are free.
    if (!std::ranges::equal(taught, summons.BuyEntries | std::views::take(2), {}, {}, &QXBuyEntry::Items))
        Log::Error("content/kitbag/worlds: the first world's summons must begin [Knife, Soldier], [Knife, Cell]");
}

void CheckUnlocks(const QXWaveConfig& world, int nextWorldIndex) {
    for (QXPlaceableName weapon : NamesWhere(IsWeaponName)) {
        const QXLoadoutData* entry = Tables::Loadout().Find(weapon);
        const bool isAnnounced = std::ranges::count(world.WeaponsToBeUnlocked, weapon) > 0;
        // Checked both ways: the world at index 0 must announce exactly the weapons whose
        // WorldRequiredToUnlock is 1. A weapon without a loadout entry counts as one that must not
        // be announced.
        if (isAnnounced != (entry && entry->WorldRequiredToUnlock == nextWorldIndex))
            Log::Error("content/kitbag/loadout.json: {}: WorldRequiredToUnlock disagrees with \"{}\"", NameOf(weapon),
                       world.WorldName);
    }
}

void CheckChests(const QXWaveConfig& world) {
    for (const QXChestRewardData& chest : world.MainMenuChestRewards)
        for (const QXChestEquipmentRewardData& item : chest.EquipmentRewards)
            if (!EquipmentTables::Items().Knows(item.ConfigID, item.RarityIndex))
                Log::Error("content/kitbag/worlds: \"{}\": the chest of wave {} holds the unknown item {} of rarity {}",
                           world.WorldName, chest.RewardWave, item.ConfigID, item.RarityIndex);
}

/// The first item starts the equipment tutorial, which must not share a visit to the menu with an earlier lesson.
void CheckHoldsNoEquipment(const QXWaveConfig& world) {
    for (const QXChestRewardData& chest : world.MainMenuChestRewards)
        if (!chest.EquipmentRewards.empty())
            Log::Error("content/kitbag/worlds: \"{}\": the chest of wave {} may hold no equipment before world {}",
                       world.WorldName, chest.RewardWave, FirstWorldWithEquipment);
}

} // namespace

// Needs at least one world, since the tutorial checks read the first. The result is the number of
// worlds looked at, not of errors, which appear in the log alone.
int WorldsAgreeWithOtherTables() {
    const std::vector<QXWaveConfig>& worlds = Tables::Worlds();
    CheckTutorialSummons(worlds.front().RegularBuyConfig);
    CheckTutorialSummons(worlds.front().EasyBuyConfig);
    // Each world announces what the next one unlocks, hence the index plus one.
    for (std::size_t index = 0; index < worlds.size(); ++index)
        CheckUnlocks(worlds[index], int(index) + 1);
    std::ranges::for_each(worlds, CheckChests);
    std::ranges::for_each(worlds | std::views::take(FirstWorldWithEquipment), CheckHoldsNoEquipment);
    // Unique weapons may do without a loadout entry; every other weapon needs one.
    for (QXPlaceableName weapon : NamesWhere(IsWeaponName))
        if (!IsUniqueWeapon(weapon) && !Tables::Loadout().Find(weapon))
            Log::Error("content/kitbag/loadout.json: {} is missing", NameOf(weapon));
    return int(worlds.size());
}

} // namespace ContentCheck
