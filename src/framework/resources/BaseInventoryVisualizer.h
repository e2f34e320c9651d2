#pragma once

#include "framework/resources/InventoryModule.h"

namespace Drune::ResourceSystem {

/// The base of every view of inventories. It follows the inventories listed in it and every inventory, early or late,
/// that carries one of its tags, from the moment it starts.
class BaseInventoryVisualizer : public Component {
public:
    std::vector<Ref<InventoryModule>> Inventories;
    std::vector<std::string> DynamicVisualizerTags;

    bool IsVisualizerEnabled() const { return _isEnabled; }

    /// Binds the inventories and draws them; nothing when enabled already.
    virtual void EnableVisualizer();
    /// Stops following; the inventories stay listed for the next enable.
    virtual void DisableVisualizer();
    /// Draws the entries of every bound inventory again.
    virtual void ResetInventory();
    /// Binds a new inventory that carries one of the tags, and draws its entries.
    virtual bool OnNewInventoryGenerated(InventoryModule& inventory);
    virtual void ClearVisualizer() {}
    virtual void OnInventoryChange(InventoryModule* /*source*/, InventoryModule* /*destination*/,
                                   const ResourceConfig& /*resource*/, int /*amount*/) {}
    /// Draws the given entries.
    virtual void Reorder(const std::vector<InventoryEntry>& /*entries*/) {}

protected:
    void OnStart() override { EnableVisualizer(); }
    void OnDestroy() override { Unbind(); }

    std::vector<InventoryModule*> BoundInventories() const;

private:
    bool IsBound(const InventoryModule& inventory) const;
    void Follow(InventoryModule& inventory);
    void Unbind();

    bool _isEnabled = false;
};

} // namespace Drune::ResourceSystem
