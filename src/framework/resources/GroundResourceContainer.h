#pragma once

#include "framework/interaction/InteractableInventory.h"

namespace Drune::ResourceSystem {

/// A pile lying in the world that offers its own inventory to interactors, and is gone once units leave it.
class GroundResourceContainer : public Component {
public:
    Ref<InventoryModule> inventory;
    Ref<InteractionSystem::WithdrawInventory> withdrawInventory;

    InventoryModule* Inventory() const { return inventory.Get(); }
    InteractionSystem::WithdrawInventory* WithdrawInventory() const { return withdrawInventory.Get(); }
    /// Prepares the pile for one resource: its inventory takes it and the interactable offers it.
    void SetupFor(const ResourceConfig& resource);

private:
    void OnInventoryChanged(InventoryModule* source, InventoryModule*, const ResourceConfig&, int);
};

} // namespace Drune::ResourceSystem
