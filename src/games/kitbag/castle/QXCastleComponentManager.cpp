/*
 * Rebuilds the castle's bonuses and components from the stored equipment. Init clears the old
 * results, loads the inventory state and passes each known item to ApplyItem, which sets the
 * item's level, adds its base stat, applies its rarity stats and enables its component. The level
 * lives in the item config itself, so it has to be set before anything reads the stat.
 */
#include "games/kitbag/castle/QXCastleComponentManager.h"

#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentBase.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/equipment/RarityStatTable.h"

namespace Kitbag {
namespace {

const DruneEquipableItemMod& Mod() {
    return *DruneEquipableItemManager::Instance()->Mod;
}

} // namespace

void QXCastleComponentManager::Init() {
    // Both resets come first because the hit-point bonus is summed with += and the list is
    // appended to; a second Init would otherwise count the same items twice.
    EnabledComponents.clear();
    ClearBonuses();
    DruneEquipableItemModuleState state;
    state.LoadInventoryState(Mod());
    // Counts unknown items too, although the loop below skips them.
    EquippedItemCount = int(state.EquippedItems.size());
    for (const DruneEquipableItemSlotEntry& entry : state.EquippedItems)
        if (Mod().Knows(entry.ItemConfigID, entry.RarityIndex))
            ApplyItem(entry, state);
        else
            Log::Warning("[Equipment] Skipped the unknown item {} of rarity {}.", entry.ItemConfigID,
                         entry.RarityIndex);
    // Waits until the loop is over, when the hit-point sum is complete.
    if (_shouldRefreshCastleHP)
        _playerCastle->ResetCastle(false);
}

// The list of components is left as it is; the next Init empties it.
void QXCastleComponentManager::DisableComponents() {
    for (const Ref<QXCastleComponentBase>& component : EnabledComponents)
        component->Disable();
    HPBonusFromComponents = 0.f;
}

void QXCastleComponentManager::ClearBonuses() {
    HPBonusFromComponents = 0.f;
    for (const auto& [name, entry] : EquipmentTables::RarityStats().Entries)
        entry.Stat->ResetStat();
}

void QXCastleComponentManager::ApplyItem(const DruneEquipableItemSlotEntry& entry,
                                         DruneEquipableItemModuleState& state) {
    const DruneEquipableItemConfig& config = *Mod().GetEquipableItemConfig(entry.ItemConfigID);
    const int categoryLevel = state.FindCategory(config.CategoryConfig->CategoryID)->CurrentLevel;
    const int rarityCap = Mod().GetEquipableItemRarityConfig(entry.RarityIndex)->MaxAllowedLevel;
    // The lower of the two limits wins: category level 12 with a rarity cap of 10 gives level 10.
    config.BaseStat.Value.SetLevel(std::min(categoryLevel, rarityCap));
    ApplyBaseStat(config.BaseStat);
    ApplyRarityStats(config, entry.RarityIndex);
    EnableComponent(config);
}

void QXCastleComponentManager::ApplyBaseStat(const DruneEquipableItemStat& baseStat) {
    if (baseStat.StatName != DruneEquipableItemStat::Hitpoint)
        return;
    HPBonusFromComponents += float(baseStat.Value.Value());
    _shouldRefreshCastleHP = true;
}

void QXCastleComponentManager::ApplyRarityStats(const DruneEquipableItemConfig& config, int rarityIndex) {
    // Rarities add up: an item of rarity index 2 gets the stats of indices 0, 1 and 2. The loop
    // variable must stay a reference, because RarityStats is keyed by the address of the rarity
    // config and a copy would have another one.
    for (const DruneEquipableItemRarityConfig& rarity : Mod().AllItemRarityConfigs)
        if (rarity.RarityIndex <= rarityIndex)
            config.RarityStats.At(&rarity)->ApplyStat();
}

void QXCastleComponentManager::EnableComponent(const DruneEquipableItemConfig& config) {
    if (const Ref<QXCastleComponentBase>* component = _componentMap.Find(&config)) {
        (*component)->Enable();
        EnabledComponents.push_back(*component);
    } else {
        // By now the item's base and rarity stats have been applied, so it still counts without a
        // component.
        Log::Error("[Equipment] The castle has no component for {}.", config.ConfigID);
    }
}

} // namespace Kitbag
