#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"

namespace Kitbag {

class DruneEquipableItem;
class DruneEquipableItemPageUI;

/// Holds the scene's copy of the equipment state, and equips, unequips and upgrades. Every change is saved at once.
class DruneEquipableItemManager : public Component {
public:
    using Categories = std::vector<const DruneEquipableItemCategoryConfig*>;

    DruneEquipableItemModuleState State;
    const DruneEquipableItemMod* Mod = nullptr;
    /// Only in the menu.
    Ref<DruneEquipableItemPageUI> PageUI;

    static Ref<DruneEquipableItemManager> Instance() { return _instance; }
    /// The diamond balance.
    static int UpgradeCurrencyAmount();
    static void SetUpgradeCurrencyAmount(int amount);

    DruneEquipableItemCategoryState* GetCategoryStateFor(const DruneEquipableItemCategoryConfig& itemCategoryConfig);
    std::vector<DruneEquipableItemSlotEntry>& GetEquippedItems() { return State.EquippedItems; }
    std::vector<DruneEquipableItemInventoryEntry>& GetInventoryItems() { return State.InventoryEntries; }
    bool IsEquipped(const std::string& itemConfigID, int rarityIndex) const;
    /// Null while the category's slot is empty.
    const DruneEquipableItemSlotEntry* EquippedIn(const DruneEquipableItemCategoryConfig& category) const;
    int CategoryLevel(const DruneEquipableItemConfig& itemConfig);
    /// The category's level, as far as the rarity allows.
    int EvaluatedLevel(const DruneEquipableItemConfig& itemConfig, const DruneEquipableItemRarityConfig& rarityConfig);

    void Equip(DruneEquipableItem& card, bool openPage);
    void Unequip(DruneEquipableItem& card);
    void EquipItemData(const DruneEquipableItem& card);
    void UnequipItemData(const DruneEquipableItem& card);
    void EquipItemVisuals(DruneEquipableItem& card, bool openPage);
    /// Follows a rebuild of the page in the same frame, while the old slot card still stands in its place.
    void UnequipItemVisuals(const DruneEquipableItem& card);

    /// Raises the item's category by one level, unless the rarity's cap is reached. The caller checks the balance.
    void Upgrade(const DruneEquipableItemConfig& itemConfig, const DruneEquipableItemRarityConfig& rarityConfig);

    /// Equips the rarest owned item of every category that can be improved.
    void AutoEquip();
    /// The categories whose cards are flying to their slots; null unless an auto-equip is under way.
    const Categories* GetAutoEquipProgress() const { return _autoEquipInProgress ? &_autoEquippedCategories : nullptr; }

protected:
    /// Before the castle and the pages, which read the state as they wake.
    int ExecutionOrder() const override { return -40; }
    void OnWake() override;

private:
    using Cards = std::vector<Ref<DruneEquipableItem>>;

    bool IsOf(const DruneEquipableItemCategoryConfig& category, const DruneEquipableItemSlotEntry& kind) const;
    /// Of equally rare ones, the first in the inventory.
    const DruneEquipableItemInventoryEntry* BestImprovement(const DruneEquipableItemCategoryConfig& category) const;
    Cards FindImprovingCards() const;
    /// Equips the cards, and returns the slot cards that they replace.
    Cards SwapIn(const Cards& cards);
    void FinishAutoEquip();

    static inline Ref<DruneEquipableItemManager> _instance;
    bool _autoEquipInProgress = false;
    Categories _autoEquippedCategories;
};

} // namespace Kitbag
