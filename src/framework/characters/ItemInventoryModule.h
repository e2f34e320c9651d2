#pragma once

#include "framework/characters/BaseCharacterModule.h"
#include "framework/characters/EquipableItem.h"

namespace Drune {

class CharacterMain;
class EquipmentModule;

struct ItemInventoryData {
    std::vector<std::shared_ptr<EquipableItem>> EquipableItemInventory;
};

/// The items a character owns, stored under "<CharacterID>:InventoryModule:EquipableItems" after every addition,
/// removal and change of equipment, and loaded when the character is created. Without an id nothing is stored.
class ItemInventoryModule : public BaseCharacterModule {
public:
    static constexpr std::string_view StoreKeySuffix = ":InventoryModule:EquipableItems";

    /// The authored items, until a stored record replaces them.
    ItemInventoryData data;
    bool _clearInventoryOnStart = false;
    Event<const std::shared_ptr<EquipableItem>&> ItemAdded;

    int InitOrder() const override { return 10; }
    void Init() override;

    /// Empty without a `CharacterID`.
    std::string StoreKey() const;
    void LoadModule();
    void SaveModule();
    /// Equips the item when its category has nothing equipped and the character has equipment.
    void AddItem(std::shared_ptr<EquipableItem> item, bool equipIfSlotEmpty);
    void RemoveItems(const std::vector<std::shared_ptr<EquipableItem>>& items);
    void RemoveAllItems();
    const std::vector<std::shared_ptr<EquipableItem>>& GetAllInventoryItems() const {
        return data.EquipableItemInventory;
    }
    std::vector<std::shared_ptr<EquipableItem>> GetEquippedItems() const;

protected:
    void OnDestroy() override;

private:
    /// The state to store: a weapon put away for a tool counts as worn, and the tool as put away.
    EquipableItemState StoredState(const EquipableItem& item) const;
    void ReadStored(const std::string& key, const std::string& text);
    void KeepUnreadable(const std::string& key, const std::string& text) const;
    void FindConfigs();

    Ref<CharacterMain> _characterMain;
    Ref<EquipmentModule> _equipmentModule;
};

} // namespace Drune
