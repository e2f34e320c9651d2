#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/resources/InventoryEntry.h"
#include "framework/resources/ResourceConfig.h"
#include "framework/stats/LevelStat.h"
#include "framework/utils/CacheField.h"

#include <map>

namespace Drune::ResourceSystem {

/// What an inventory holds and may hold. Only `AllResources` is stored.
struct InventoryData {
    bool StoreState = false;
    /// The stored key's first part, and the inventory's `Id`.
    std::string InventoryName;
    std::vector<ResourceConfigRef> AllowedResourceRefs;
    /// Matched by tag lookups and views.
    std::vector<std::string> DynamicVisualizerTags;
    /// A new one is 0, so that nothing fits until a capacity is set; -1 is unlimited.
    LevelStat GlobalCapacity;
    /// By resource name; each replaces the global capacity for its resource.
    OrderedMap<std::string, LevelStat> ResourceCapacities;
    /// Oldest first.
    std::vector<InventoryEntry> AllResources;

    std::map<const ResourceConfig*, CacheField<int>> AmountCacheMap;
    CacheField<int> CapacityCache;
    CacheField<int> OccupiedCapacityCache;
    CacheField<int> AvailableCapacityCache;

    /// Resolved from `AllowedResourceRefs` on first use.
    std::vector<const ResourceConfig*>& AllowedResourcesGetter();

private:
    std::optional<std::vector<const ResourceConfig*>> _allowedResources;
};

} // namespace Drune::ResourceSystem
