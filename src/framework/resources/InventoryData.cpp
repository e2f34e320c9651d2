/*
 * Resolves the allowed references once, skipping duplicates and those that find nothing. Later
 * calls return the same list, so callers can extend it, but changed references go unnoticed.
 */
#include "framework/resources/InventoryData.h"

namespace Drune::ResourceSystem {

std::vector<const ResourceConfig*>& InventoryData::AllowedResourcesGetter() {
    if (!_allowedResources) {
        _allowedResources.emplace();
        for (const ResourceConfigRef& reference : AllowedResourceRefs)
            if (const ResourceConfig* resource = reference.Get();
                resource && !std::ranges::count(*_allowedResources, resource))
                _allowedResources->push_back(resource);
    }
    return *_allowedResources;
}

} // namespace Drune::ResourceSystem
