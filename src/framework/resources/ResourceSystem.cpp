/*
 * Keeps the shared registers of resources, inventories and world views. Inventories and views are
 * held by references that turn null once their object is gone, so lookups drop or skip dead
 * entries. Configs are read from the assets on the first name lookup and then kept, while
 * inventories come and go through registration. The tag lookups all end in GetInventoriesByTag,
 * which works on a freshly pruned list.
 */
#include "framework/resources/ResourceSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/OrderedMap.h"
#include "framework/resources/BaseInventoryVisualizer.h"
#include "framework/resources/WorldInventoryVisualizer.h"

#include <stdexcept>

namespace Drune::ResourceSystem {
namespace {

std::vector<Ref<InventoryModule>> inventories;
OrderedMap<std::string, const ResourceConfig*> configMap;
bool loaded = false;

} // namespace

void ResourceSystem::RegisterInventoryModule(InventoryModule& inventory) {
    if (std::ranges::count(inventories, &inventory, &Ref<InventoryModule>::Get))
        return;
    // Added before the event is raised, so a handler can already find the inventory by its tags.
    inventories.emplace_back(inventory);
    InventoryAdded.Raise(inventory);
}

void ResourceSystem::UnregisterInventoryModule(const InventoryModule& inventory) {
    // The map is keyed by address, so an entry left behind could be found for a later inventory
    // created at the same address.
    VisualizerInventoryMap.erase(&inventory);
    std::erase_if(inventories,
                  [&inventory](const Ref<InventoryModule>& known) { return !known || known.Get() == &inventory; });
}

// Prunes dead references, then hands out plain pointers that are good only while those inventories
// exist, so the result is for immediate use.
std::vector<InventoryModule*> ResourceSystem::Live() {
    std::erase_if(inventories, [](const Ref<InventoryModule>& known) { return !known; });
    std::vector<InventoryModule*> live;
    for (const Ref<InventoryModule>& inventory : inventories)
        live.push_back(inventory.Get());
    return live;
}

std::vector<InventoryModule*> ResourceSystem::GetInventoriesByTag(std::string_view tag) {
    std::vector<InventoryModule*> tagged;
    if (!tag.empty())
        for (InventoryModule* inventory : Live())
            if (inventory->HasVisualizerTag(tag))
                tagged.push_back(inventory);
    return tagged;
}

std::vector<InventoryModule*> ResourceSystem::GetInventoriesByTags(const std::vector<std::string>& tags) {
    std::vector<InventoryModule*> tagged;
    for (const std::string& tag : tags)
        std::ranges::copy(GetInventoriesByTag(tag), std::back_inserter(tagged));
    return tagged;
}

std::vector<InventoryModule*> ResourceSystem::GetVisualizerDynamicInventories(const BaseInventoryVisualizer& view) {
    return GetInventoriesByTags(view.DynamicVisualizerTags);
}

void ResourceSystem::LoadResourceAssets() {
    // The flag is set before reading, so a nested call returns at once. A config registered after
    // this point is not picked up, and Clear does not reset the flag.
    if (std::exchange(loaded, true))
        return;
    for (const ResourceConfig* config : Assets::LoadAll<ResourceConfig>(Assets::PathsLabelled(ResourceConfig::Label)))
        if (!configMap.Contains(config->Name))
            configMap[config->Name] = config;
}

const ResourceConfig& ResourceSystem::GetConfig(std::string_view name) {
    const ResourceConfig* config = FindConfig(name);
    if (!config)
        throw std::out_of_range(fmt::format("No resource is named \"{}\".", name));
    return *config;
}

const ResourceConfig* ResourceSystem::FindConfig(std::string_view name) {
    LoadResourceAssets();
    const ResourceConfig* const* config = configMap.Find(std::string(name));
    return config ? *config : nullptr;
}

// An entry whose view is gone counts as no view. The result points into the map, so it is valid
// only until that entry is erased.
const Ref<WorldInventoryVisualizer>* ResourceSystem::FindWorldView(const InventoryModule& inventory) {
    const auto found = VisualizerInventoryMap.find(&inventory);
    return found == VisualizerInventoryMap.end() || !found->second ? nullptr : &found->second;
}

void ResourceSystem::SetWorldView(const InventoryModule& inventory, WorldInventoryVisualizer& view) {
    VisualizerInventoryMap[&inventory] = Ref(view);
}

// If view B has replaced view A, A's later removal finds B in the entry and leaves it; an entry
// with a dead view is erased whoever asks.
void ResourceSystem::RemoveWorldView(const InventoryModule& inventory, const WorldInventoryVisualizer& view) {
    if (const auto found = VisualizerInventoryMap.find(&inventory);
        found != VisualizerInventoryMap.end() && (!found->second || found->second.Get() == &view))
        VisualizerInventoryMap.erase(found);
}

void ResourceSystem::Clear() {
    VisualizerInventoryMap.clear();
    std::erase_if(inventories, [](const Ref<InventoryModule>& known) { return !known || !known->globalInventory; });
    // Raised last, so handlers see the registers already emptied.
    ResourceSystemReset.Raise();
}

const StackingConfig* ResourceSystem::GetStackingConfig() {
    return Assets::Find<StackingConfig>(StackingConfig::DefaultPath);
}

} // namespace Drune::ResourceSystem
