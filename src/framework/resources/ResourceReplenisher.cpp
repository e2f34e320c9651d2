#include "framework/resources/ResourceReplenisher.h"

namespace Drune::ResourceSystem {

void ResourceReplenisher::OnStart() {
    if (inventory)
        inventory->InventoryChanged.Subscribe(this, &ResourceReplenisher::OnInventoryChanged);
}

void ResourceReplenisher::OnInventoryChanged(InventoryModule*, InventoryModule*, const ResourceConfig&, int) {
    // The refill's own additions come while it runs, so they never start a second one.
    if (_isRunning || !inventory || inventory->OccupiedCapacity() > replenishThresholdAmount)
        return;
    _isRunning = true;
    replenishRoutine = StartRoutine(Replenish());
}

Routine ResourceReplenisher::Replenish() {
    co_await Seconds(float(reloadDuration));
    if (inventory)
        for (const ResourceConfig* resource : std::vector(inventory->GetAllowedResourceConfigs()))
            TopUp(*resource);
    _isRunning = false;
}

void ResourceReplenisher::TopUp(const ResourceConfig& resource) {
    const auto entry = std::ranges::find_if(replenishEntries, [&resource](const InventoryEntry& candidate) {
        return &candidate.GetResourceConfig() == &resource;
    });
    if (entry == replenishEntries.end())
        return;
    // A resource held at or above its amount needs nothing, and an addition takes only positive amounts.
    const int missing = std::min(entry->Amount - inventory->GetAmount(resource), inventory->AvailableCapacity());
    if (missing > 0)
        inventory->AddToInventory(resource, missing, true, false);
}

} // namespace Drune::ResourceSystem
