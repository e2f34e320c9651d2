/*
 * Keeps a view in step with a changing group of inventories by following their events and handing
 * their entries to Reorder, which derived views override. Enabling adds the tagged inventories
 * that already exist to the listed ones, follows them all and draws once; later ones arrive
 * through InventoryAdded. Disabling ends the subscriptions and clears the view.
 */
#include "framework/resources/BaseInventoryVisualizer.h"

#include "framework/resources/ResourceSystem.h"

namespace Drune::ResourceSystem {

void BaseInventoryVisualizer::EnableVisualizer() {
    if (_isEnabled)
        return;
    ResourceSystem::InventoryAdded.Subscribe(
        this, [this](InventoryModule& inventory) { OnNewInventoryGenerated(inventory); });
    // Inventories listed by hand or left from an earlier enable are skipped, since a second
    // listing would draw their entries twice.
    for (InventoryModule* inventory : ResourceSystem::GetVisualizerDynamicInventories(*this))
        if (!IsBound(*inventory))
            Inventories.emplace_back(*inventory);
    std::vector<InventoryEntry> entries;
    for (InventoryModule* inventory : BoundInventories()) {
        Follow(*inventory);
        std::ranges::copy(inventory->GetAllResourceEntries(), std::back_inserter(entries));
    }
    Reorder(entries);
    _isEnabled = true;
    SetEnabled(true);
}

void BaseInventoryVisualizer::DisableVisualizer() {
    if (!_isEnabled)
        return;
    // Unbinding first keeps an event raised during the clearing from drawing into the view again.
    Unbind();
    ClearVisualizer();
    _isEnabled = false;
    SetEnabled(false);
}

void BaseInventoryVisualizer::ResetInventory() {
    std::vector<InventoryEntry> entries;
    for (InventoryModule* inventory : BoundInventories())
        std::ranges::copy(inventory->GetAllResourceEntries(), std::back_inserter(entries));
    Reorder(entries);
}

bool BaseInventoryVisualizer::OnNewInventoryGenerated(InventoryModule& inventory) {
    const bool tagged = std::ranges::any_of(
        DynamicVisualizerTags, [&inventory](const std::string& tag) { return inventory.HasVisualizerTag(tag); });
    if (tagged && !IsBound(inventory)) {
        Follow(inventory);
        Inventories.emplace_back(inventory);
        // Reorder gets the new inventory's entries alone here, but those of all bound inventories
        // on enable and reset, so an override has to cope with both.
        Reorder(inventory.GetAllResourceEntries());
    }
    // True for a tag match even if the inventory was bound already and nothing was drawn.
    return tagged;
}

// Empty references stay in Inventories and are passed over here, so callers may use each pointer
// without a null test.
std::vector<InventoryModule*> BaseInventoryVisualizer::BoundInventories() const {
    std::vector<InventoryModule*> live;
    for (const Ref<InventoryModule>& inventory : Inventories)
        if (inventory)
            live.push_back(inventory.Get());
    return live;
}

bool BaseInventoryVisualizer::IsBound(const InventoryModule& inventory) const {
    return std::ranges::any_of(Inventories, [&inventory](const auto& bound) { return bound.Get() == &inventory; });
}

void BaseInventoryVisualizer::Follow(InventoryModule& inventory) {
    inventory.InventoryChanged.Subscribe(this, &BaseInventoryVisualizer::OnInventoryChange);
    inventory.DataReloaded.Subscribe(this, &BaseInventoryVisualizer::ResetInventory);
}

// The subscriptions hold this object's address, so they must end before it is destroyed; OnDestroy
// therefore calls this too. Each subscription made in Follow needs its counterpart here.
void BaseInventoryVisualizer::Unbind() {
    ResourceSystem::InventoryAdded.Unsubscribe(this);
    for (InventoryModule* inventory : BoundInventories()) {
        inventory->InventoryChanged.Unsubscribe(this);
        inventory->DataReloaded.Unsubscribe(this);
    }
}

} // namespace Drune::ResourceSystem
