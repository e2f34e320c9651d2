#pragma once

#include <string>

namespace Engine {
class Record;
}

namespace Drune::ResourceSystem {

class ResourceConfig;

/// Units of one resource, one step of an inventory's stack. Stored as {"ResourceConfigID", "Amount"}.
struct InventoryEntry {
    std::string ResourceConfigID;
    int Amount = 0;

    InventoryEntry() = default;
    InventoryEntry(const ResourceConfig& resource, int amount);

    /// Found by name on first use. Throws for a name that no resource has.
    const ResourceConfig& GetResourceConfig() const;
    void SetResourceConfig(const ResourceConfig& resource);

    void Fields(Engine::Record& record);

private:
    mutable const ResourceConfig* _resourceConfig = nullptr;
};

} // namespace Drune::ResourceSystem
