/*
 * Reads chest rewards and checks each entry on its own, so the item and rarity tables must be
 * available before a chest with equipment is read.
 */
#include "games/kitbag/config/QXChestRewardData.h"

#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"

namespace Kitbag {

void QXRewardAmountPair::Fields(Record& record) {
    record.Required("Reward", Reward).Required("Amount", Amount);
    // None is also the default of Reward, so this catches an entry that was never given a real
    // currency.
    record.Check(Reward != QXCurrencyType::None && Reward != QXCurrencyType::IAP, "that currency has no balance");
    record.Check(Amount > 0, "the amount must be above 0");
}

void QXChestEquipmentRewardData::Fields(Record& record) {
    record.Required("ConfigID", ConfigID)("RarityIndex", RarityIndex).Required("Amount", Amount);
    const DruneEquipableItemMod& items = EquipmentTables::Items();
    record.Check(items.GetEquipableItemConfig(ConfigID) != nullptr, "unknown equipment \"" + ConfigID + '"');
    // RarityIndex may be left out, but its default of 0 must exist in the table as well.
    record.Check(items.GetEquipableItemRarityConfig(RarityIndex) != nullptr, "there is no such RarityIndex");
    record.Check(Amount > 0, "the amount must be above 0");
}

void QXChestRewardData::Fields(Record& record) {
    record.Required("RewardWave", RewardWave)("Rewards", Rewards)("EquipmentRewards", EquipmentRewards);
}

} // namespace Kitbag
