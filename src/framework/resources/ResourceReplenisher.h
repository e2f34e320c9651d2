#pragma once

#include "framework/resources/InventoryEntry.h"
#include "framework/resources/InventoryModule.h"

namespace Drune::ResourceSystem {

/// Tops an inventory up to its entries' amounts some seconds after it has fallen to the threshold, as a tree grows
/// its wood back.
class ResourceReplenisher : public Component {
public:
    int reloadDuration = 5;
    int replenishThresholdAmount = 0;
    /// The amount that each resource is topped up to; resources without an entry are left alone.
    std::vector<InventoryEntry> replenishEntries;
    Ref<InventoryModule> inventory;

    bool IsReplenishing() const { return _isRunning; }

protected:
    void OnStart() override;

private:
    void OnInventoryChanged(InventoryModule*, InventoryModule*, const ResourceConfig&, int);
    Routine Replenish();
    void TopUp(const ResourceConfig& resource);

    RoutineHandle replenishRoutine;
    bool _isRunning = false;
};

} // namespace Drune::ResourceSystem
