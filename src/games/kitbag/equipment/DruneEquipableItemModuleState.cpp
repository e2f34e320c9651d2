/*
 * Loads, repairs, changes and saves the player's equipment, kept as JSON under one store key. A
 * load parses the text, drops repeated entries, adds entries for whatever the configs name and the
 * text lacks, then clamps the numbers; unreadable text leads to the default state instead. The
 * lookups search linearly and return pointers into the vectors, so a result holds only until its
 * vector grows or is replaced. A merge changes the state in memory, and saving is left to the
 * caller.
 */
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/utils/ListExtensions.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"

namespace Kitbag {
namespace {

/// Far beyond play. The page makes a card for every copy, so a damaged amount could hang it.
constexpr int MostCopies = 999;

// Warns only when the number had to change: with a minimum of 1, a stored level of 0 becomes 1 and
// is logged, while 1 passes silently.
void Clamp(int& value, int min, int max, std::string_view what, std::string_view id) {
    const int stored = std::exchange(value, std::clamp(value, min, max));
    if (stored != value)
        Log::Warning("[Equipment] The stored {} of {} is {}; using {}.", what, id, stored, value);
}

} // namespace

void DruneEquipableItemModuleState::LoadInventoryState(const DruneEquipableItemMod& mod) {
    const std::string text = Store::GetString(StoreKey);
    // Empty text counts as nothing stored, so it takes the default without a warning.
    if (text.empty())
        return LoadDefaultState(mod);
    try {
        *this = FromJson<DruneEquipableItemModuleState>(text, StoreKey);
        DropRepeatedEntries();
        AddMissingEntries(mod, false);
        ClampNumbers(mod);
    } catch (const RecordError& error) {
        Log::Warning("[Equipment] The stored equipment is unreadable; using the default. {}", error.what());
        // The next change writes over it.
        Store::SetString(std::string(StoreKey) + "-unreadable", text);
        LoadDefaultState(mod);
    }
}

void DruneEquipableItemModuleState::LoadDefaultState(const DruneEquipableItemMod& mod) {
    *this = {};
    AddMissingEntries(mod, true);
}

void DruneEquipableItemModuleState::SaveInventoryState() const {
    Store::SetString(StoreKey, ToJson(*this));
}

// Appends only what the lookups do not find, so stored levels and amounts survive. New categories
// start at level 1 and new entries at amount 0, from the defaults of their structs. Five items and
// four rarities give an empty state 20 entries.
void DruneEquipableItemModuleState::AddMissingEntries(const DruneEquipableItemMod& mod, bool shuffle) {
    for (const auto& category : mod.AllCategoryConfigs)
        if (!FindCategory(category.CategoryID))
            CategoryStates.push_back({category.CategoryID});
    for (const auto& item : mod.AllItemConfigs)
        for (const auto& rarity : mod.AllItemRarityConfigs)
            if (!FindEntry(item.ConfigID, rarity.RarityIndex))
                InventoryEntries.push_back({item.ConfigID, rarity.RarityIndex});
    if (shuffle)
        ListExtensions::Shuffle(InventoryEntries);
}

/// Only the first entry of a kind is ever changed, so a second would show cards that cannot be used.
void DruneEquipableItemModuleState::DropRepeatedEntries() {
    // The exchange empties the member first, so FindEntry sees only the entries kept so far.
    // Amounts of 4 and then 7 for the same kind leave 4; they are not added up.
    for (DruneEquipableItemInventoryEntry& entry : std::exchange(InventoryEntries, {}))
        if (FindEntry(entry.ItemConfigID, entry.RarityIndex))
            Log::Warning("[Equipment] {} is stored twice; using the first.", entry.ItemConfigID);
        else
            InventoryEntries.push_back(std::move(entry));
}

void DruneEquipableItemModuleState::ClampNumbers(const DruneEquipableItemMod& mod) {
    // Levels belong to categories, not rarities, so the highest cap of all rarities is the limit:
    // with caps of 10, 20 and 30, a level of 25 stays and 40 becomes 30. There must be at least
    // one rarity config, as an empty range has no maximum.
    const int topLevel =
        std::ranges::max(mod.AllItemRarityConfigs, {}, &DruneEquipableItemRarityConfig::MaxAllowedLevel)
            .MaxAllowedLevel;
    for (auto& category : CategoryStates)
        Clamp(category.CurrentLevel, 1, topLevel, "level", category.CategoryID);
    for (auto& entry : InventoryEntries)
        Clamp(entry.Amount, 0, MostCopies, "amount", entry.ItemConfigID);
}

DruneEquipableItemCategoryState* DruneEquipableItemModuleState::FindCategory(std::string_view categoryID) {
    const auto found = std::ranges::find(CategoryStates, categoryID, &DruneEquipableItemCategoryState::CategoryID);
    return found == CategoryStates.end() ? nullptr : &*found;
}

DruneEquipableItemInventoryEntry* DruneEquipableItemModuleState::FindEntry(std::string_view itemConfigID,
                                                                           int rarityIndex) {
    for (auto& entry : InventoryEntries)
        if (entry.ItemConfigID == itemConfigID && entry.RarityIndex == rarityIndex)
            return &entry;
    return nullptr;
}

bool DruneEquipableItemModuleState::TryMerge(const DruneEquipableItemSlotEntry& kind,
                                             const DruneEquipableItemMod& mod) {
    // Both entries are checked before either amount changes, so a refusal leaves no half-done
    // merge.
    DruneEquipableItemInventoryEntry* source = FindEntry(kind.ItemConfigID, kind.RarityIndex);
    if (!source || source->Amount < CopiesPerMerge) {
        Log::Error("Amount less than 0");
        return false;
    }
    DruneEquipableItemInventoryEntry* result = FindEntry(kind.ItemConfigID, kind.RarityIndex + 1);
    // An entry that the configs do not know can survive a load, so finding one is not enough.
    if (!result || !mod.Knows(result->ItemConfigID, result->RarityIndex)) {
        Log::Error("Upgraded item entry is null");
        return false;
    }
    source->Amount -= CopiesPerMerge;
    ++result->Amount;
    // An item without copies cannot stay equipped. Merging 3 copies leaves 0 and takes the kind
    // off; merging 4 leaves 1, which stays on.
    if (source->Amount == 0)
        std::erase(EquippedItems, source->Kind());
    return true;
}

void DruneEquipableItemModuleState::Fields(Record& record) {
    record("CategoryStates", CategoryStates)("InventoryEntries", InventoryEntries)("EquippedItems", EquippedItems);
}

} // namespace Kitbag
