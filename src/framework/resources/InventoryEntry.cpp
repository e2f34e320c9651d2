/*
 * Ties an entry's stored name to its resource and caches the pointer after the first lookup.
 */
#include "framework/resources/InventoryEntry.h"

#include "engine/core/Record.h"
#include "framework/resources/ResourceSystem.h"

namespace Drune::ResourceSystem {

InventoryEntry::InventoryEntry(const ResourceConfig& resource, int amount) : Amount(amount) {
    SetResourceConfig(resource);
}

const ResourceConfig& InventoryEntry::GetResourceConfig() const {
    if (!_resourceConfig)
        _resourceConfig = &ResourceSystem::GetConfig(ResourceConfigID);
    return *_resourceConfig;
}

void InventoryEntry::SetResourceConfig(const ResourceConfig& resource) {
    // Pointer and name change together, since a cached pointer is not checked against the name
    // again.
    _resourceConfig = &resource;
    ResourceConfigID = resource.Name;
}

void InventoryEntry::Fields(Engine::Record& record) {
    record("ResourceConfigID", ResourceConfigID)("Amount", Amount);
}

} // namespace Drune::ResourceSystem
