/*
 * Readies a pile for one resource and destroys it at the first change that names its inventory as
 * the source, even if units remain.
 */
#include "framework/resources/GroundResourceContainer.h"

namespace Drune::ResourceSystem {

void GroundResourceContainer::SetupFor(const ResourceConfig& resource) {
    if (!inventory)
        return;
    inventory->AddAllowedResource(resource);
    inventory->InventoryChanged.Subscribe(this, &GroundResourceContainer::OnInventoryChanged);
    // Allowing a resource gives it no cache slot, and GetAmount reports 0 without one.
    inventory->InitializeAmountCacheMap();
    inventory->MarkAllCachesDirty();
    if (withdrawInventory)
        withdrawInventory->AddResourceConfig(resource);
}

void GroundResourceContainer::OnInventoryChanged(InventoryModule* source, InventoryModule*, const ResourceConfig&,
                                                 int) {
    if (source != inventory.Get())
        return;
    inventory->InventoryChanged.Unsubscribe(this);
    Destroy(Object());
}

} // namespace Drune::ResourceSystem
