#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/resources/BaseInventoryVisualizer.h"

namespace Drune::ResourceSystem {

/// One row of an on-screen view: a resource's icon and amount. Either control may be left out.
struct ResourceUIEntry {
    Ref<Image> IconImage;
    Ref<Label> TextObject;
    ResourceConfigRef ConfigRef;

    const ResourceConfig* Config() const;
    void SetConfig(const ResourceConfig& resource) { _config = &resource; }

private:
    mutable const ResourceConfig* _config = nullptr;
};

/// Rows of icons and amounts on screen, each summed over every bound inventory.
class UIInventoryVisualizer : public BaseInventoryVisualizer {
public:
    std::vector<ResourceUIEntry> allResourceUIEntries;
    /// "7/30". An unlimited inventory among them leaves the capacity out.
    bool VisualizeWithCapacity = false;
    /// "1.5K".
    bool useAbbreviation = false;

    void OnInventoryChange(InventoryModule*, InventoryModule*, const ResourceConfig&, int) override { Reorder({}); }
    /// Refreshes every row, whatever the entries.
    void Reorder(const std::vector<InventoryEntry>& entries) override;

private:
    void Refresh(const ResourceUIEntry& row) const;
    std::string Number(std::int64_t value) const;
};

} // namespace Drune::ResourceSystem
