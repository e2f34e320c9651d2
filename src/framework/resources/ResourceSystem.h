#pragma once

#include "engine/core/Event.h"
#include "framework/resources/ResourceConfig.h"
#include "framework/resources/StackingConfig.h"

#include <map>
#include <string_view>
#include <vector>

namespace Drune::ResourceSystem {

class BaseInventoryVisualizer;
class InventoryModule;
class WorldInventoryVisualizer;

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

    /// The one world view of each inventory that has one, kept by the views themselves.
    static inline std::map<const InventoryModule*, Ref<WorldInventoryVisualizer>> VisualizerInventoryMap;
    /// Null when the inventory has no world view.
    static const Ref<WorldInventoryVisualizer>* FindWorldView(const InventoryModule& inventory);
    static void SetWorldView(const InventoryModule& inventory, WorldInventoryVisualizer& view);
    /// Only when it is that view.
    static void RemoveWorldView(const InventoryModule& inventory, const WorldInventoryVisualizer& view);

    /// Forgets the world views and lets go of every inventory but the global ones.
    static void Clear();

    /// "DefaultStackingConfig"; null when it is not registered.
    static const StackingConfig* GetStackingConfig();

private:
    static std::vector<InventoryModule*> Live();
};

} // namespace Drune::ResourceSystem
