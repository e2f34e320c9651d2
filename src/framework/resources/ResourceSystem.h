#pragma once

#include "engine/core/Event.h"
#include "framework/resources/ResourceConfig.h"
#include "framework/resources/StackingConfig.h"

#include <string_view>
#include <vector>

namespace Drune::ResourceSystem {

class BaseInventoryVisualizer;
class InventoryModule;

/// Knows every resource by name and every live inventory by tag. Games find inventories only through it.
class ResourceSystem {
public:
    /// Raised with each inventory that joins.
    static inline Event<InventoryModule&> InventoryAdded;
    static inline Event<> ResourceSystemReset;

    /// Joins an inventory once.
    static void RegisterInventoryModule(InventoryModule& inventory);
    /// A destroyed inventory leaves, so that no lookup hands it out.
    static void UnregisterInventoryModule(const InventoryModule& inventory);
    /// The inventories that carry the tag, in the order in which they joined; none for an empty tag.
    static std::vector<InventoryModule*> GetInventoriesByTag(std::string_view tag);
    /// For each tag in order, the inventories that carry it: one that carries two of them is listed twice.
    static std::vector<InventoryModule*> GetInventoriesByTags(const std::vector<std::string>& tags);
    /// Those of the view's tags.
    static std::vector<InventoryModule*> GetVisualizerDynamicInventories(const BaseInventoryVisualizer& view);

    /// Reads every asset labelled "resource", once. Of two with one name the first registered counts.
    static void LoadResourceAssets();
    /// Throws for a name that no resource has.
    static const ResourceConfig& GetConfig(std::string_view name);
    /// Null for a name that no resource has.
    static const ResourceConfig* FindConfig(std::string_view name);

    /// Lets go of every inventory but the global ones.
    static void Clear();

    /// "DefaultStackingConfig"; null when it is not registered.
    static const StackingConfig* GetStackingConfig();

private:
    static std::vector<InventoryModule*> Live();
};

} // namespace Drune::ResourceSystem
