/*
 * Provides the shared ground for the inventory tests: two registered resources, a builder for
 * inventories and a way to read their stack as text. Tests describe an inventory with
 * InventorySetup, and NewInventory turns that into a scene object with a configured module.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "framework/resources/InventoryModule.h"
#include "framework/resources/ResourceAssets.h"
#include "framework/resources/ResourceSystem.h"
#include "support/EngineTest.h"

namespace Drune::ResourceSystem {

/// How a test inventory is authored; a name makes it stored.
struct InventorySetup {
    // A formula given as text, where "-1" stands for no limit.
    std::string capacity = "-1";
    std::string name;
    std::vector<std::string> tags;
    std::vector<InventoryEntry> entries;
};

/// Two resources, "Wood" and "Stone", and inventories that take both.
class ResourceTest : public EngineTest {
protected:
    ResourceTest() {
        ResourceConfig::Register("Resources/Wood", {});
        ResourceConfig::Register("Resources/Stone", {});
        ResourceAssets::Register();
    }

    // A config is registered under a path but looked up by the last part of it, so
    // "Resources/Wood" answers to "Wood".
    static const ResourceConfig& Wood() { return ResourceSystem::GetConfig("Wood"); }
    static const ResourceConfig& Stone() { return ResourceSystem::GetConfig("Stone"); }

    static InventoryModule& NewInventory(InventorySetup setup = {}) {
        InventoryModule* made = nullptr;
        // The module is configured before BuildTree returns, so its start already sees the
        // entries, tags and name. Setting them afterwards would come too late for loading from the
        // store.
        BuildTree([&] {
            made = &NewObject(setup.name.empty() ? "Inventory" : setup.name).Add<InventoryModule>();
            made->data.AllowedResourceRefs = {ResourceConfigRef("Resources/Wood"),
                                              ResourceConfigRef("Resources/Stone")};
            made->data.GlobalCapacity._formula = setup.capacity;
            made->data.InventoryName = setup.name;
            // Only a named inventory is stored. Two with the same name share one record, which
            // tests use to read back what an earlier one saved.
            made->data.StoreState = !setup.name.empty();
            made->data.DynamicVisualizerTags = setup.tags;
            made->data.AllResources = setup.entries;
        });
        return *made;
    }

    /// The stack as "Wood 3, Stone 2".
    static std::string Stack(const InventoryModule& inventory) {
        std::string text;
        for (const InventoryEntry& entry : inventory.data.AllResources)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", entry.ResourceConfigID, entry.Amount);
        return text;
    }
};

} // namespace Drune::ResourceSystem
