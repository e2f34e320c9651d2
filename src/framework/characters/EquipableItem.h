#pragma once

#include "engine/core/Ref.h"
#include "framework/characters/EquipableItemConfig.h"

#include <map>

namespace Drune {

namespace ResourceSystem {
class ResourceConfig;
}

/// What is stored of an item: `{"ConfigID", "Level", "Rarity", "Equipped"}`.
struct EquipableItemState {
    std::string ConfigID;
    /// From 1.
    int Level = 1;
    EquipmentRarity Rarity = EquipmentRarity::Normal;
    bool Equipped = false;

    void Fields(Record& record);
};

/// Amounts by resource, in the order of the item's costs.
using ResourceAmounts = std::map<const ResourceSystem::ResourceConfig*, int>;

/// One item a character owns: a config with a stored state. Inventories and slots share the one item.
class EquipableItem {
public:
    EquipableItemState State;
    ResourceSystem::EquipableItemConfigRef _configRef;
    /// The item's visual while it is equipped.
    Ref<EquipableItemBehaviour> ItemBehaviour;

    EquipableItem() = default;
    EquipableItem(EquipableItemConfig* config, EquipableItemState state) : State(std::move(state)), _config(config) {}
    /// The same config and a state of its own holding the same values; not the visual.
    EquipableItem(const EquipableItem& other)
        : State(other.State), _configRef(other._configRef), _config(other._config) {}
    EquipableItem& operator=(const EquipableItem&) = delete;

    /// Loaded from the reference when not set.
    EquipableItemConfig* Config();
    const EquipableItemConfig* Config() const { return const_cast<EquipableItem*>(this)->Config(); }
    void SetConfig(EquipableItemConfig* config) { _config = config; }

    /// Pays every cost of the next level, or nothing at all: false when an inventory lacks its share or refuses it.
    bool UpgradeItem(const std::vector<ResourceSystem::CostTypeToInventoryTagPair>& pairs);
    /// The same against amounts in hand, which it lowers.
    bool UpgradeItemWithoutInventory(ResourceAmounts& given);
    /// What the upgrades so far have cost.
    ResourceAmounts GetAllRefunds() const;
    /// Gives each resource of `refunds` back once, to the inventory that pays it.
    void RefundResources(const std::vector<ResourceSystem::CostTypeToInventoryTagPair>& pairs,
                         const ResourceAmounts& refunds);
    /// Back to level 1, refunding the upgrades; answers what the inventories took.
    ResourceAmounts ResetItem(const std::vector<ResourceSystem::CostTypeToInventoryTagPair>& pairs);

private:
    EquipableItemConfig* _config = nullptr;
};

} // namespace Drune
