#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct DruneEquipableItemMod;

struct DruneEquipableItemCategoryState {
    std::string CategoryID;
    int CurrentLevel = 1;

    void Fields(Record& record) { record("CategoryID", CategoryID)("CurrentLevel", CurrentLevel); }
};

/// One item at one rarity.
struct DruneEquipableItemSlotEntry {
    std::string ItemConfigID;
    int RarityIndex = 0;

    bool operator==(const DruneEquipableItemSlotEntry&) const = default;
    void Fields(Record& record) { record("ItemConfigID", ItemConfigID)("RarityIndex", RarityIndex); }
};

struct DruneEquipableItemInventoryEntry {
    std::string ItemConfigID;
    int RarityIndex = 0;
    int Amount = 0;

    DruneEquipableItemSlotEntry Kind() const { return {ItemConfigID, RarityIndex}; }
    void Fields(Record& record) { record("ItemConfigID", ItemConfigID)("RarityIndex", RarityIndex)("Amount", Amount); }
};

/// What the player owns of the castle equipment, stored as one JSON text.
struct DruneEquipableItemModuleState {
    static constexpr const char* StoreKey = "DruneEquipableItemInventoryState";
    static constexpr int CopiesPerMerge = 3;

    std::vector<DruneEquipableItemCategoryState> CategoryStates;
    std::vector<DruneEquipableItemInventoryEntry> InventoryEntries;
    /// At most one of each category, the newest last.
    std::vector<DruneEquipableItemSlotEntry> EquippedItems;

    /// Afterwards every category and every item at every rarity has its entry. Entries that `mod` does not know stay.
    void LoadInventoryState(const DruneEquipableItemMod& mod);
    void LoadDefaultState(const DruneEquipableItemMod& mod);
    void SaveInventoryState() const;

    // Both give null when there is none.
    DruneEquipableItemCategoryState* FindCategory(std::string_view categoryID);
    DruneEquipableItemInventoryEntry* FindEntry(std::string_view itemConfigID, int rarityIndex);

    /// Turns three copies into one of the next rarity, or logs why it cannot and changes nothing. Does not save.
    bool TryMerge(const DruneEquipableItemSlotEntry& kind, const DruneEquipableItemMod& mod);

    void Fields(Record& record);

private:
    void AddMissingEntries(const DruneEquipableItemMod& mod, bool shuffle);
    void DropRepeatedEntries();
    void ClampNumbers(const DruneEquipableItemMod& mod);
};

} // namespace Kitbag
