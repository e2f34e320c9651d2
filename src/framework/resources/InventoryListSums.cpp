/*
 * Sums one figure over a list of inventories. An empty list gives 0, an inventory listed twice
 * counts twice, and the list must hold no null.
 */
#include "framework/resources/InventoryModule.h"
#include "framework/utils/ListExtensions.h"

#include <limits>

namespace Drune {
using ResourceSystem::InventoryModule;

int ListExtensions::GetAmount(const Inventories& inventories, const ResourceSystem::ResourceConfig& resource) {
    int sum = 0;
    for (InventoryModule* inventory : inventories)
        sum += inventory->GetAmount(resource);
    return sum;
}

int ListExtensions::OccupiedCapacity(const Inventories& inventories) {
    int sum = 0;
    for (InventoryModule* inventory : inventories)
        sum += inventory->OccupiedCapacity();
    return sum;
}

int ListExtensions::Capacity(const Inventories& inventories) {
    int sum = 0;
    for (InventoryModule* inventory : inventories)
        sum += inventory->Capacity();
    return sum;
}

/// An unlimited inventory has the largest int of room, so the sum stops there rather than turning negative.
int ListExtensions::AvailableCapacity(const Inventories& inventories) {
    // Two unlimited inventories add up to 4294967294, which only the wider type can hold before
    // the clamp brings it down to 2147483647. An inventory filled past its capacity contributes a
    // negative number.
    std::int64_t sum = 0;
    for (InventoryModule* inventory : inventories)
        sum += inventory->AvailableCapacity();
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Drune
