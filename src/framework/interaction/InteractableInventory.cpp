/*
 * Works out which resources and inventories take part in an exchange, and builds the data that
 * each kind of interaction runs on. Deposits and withdrawals are given the interactor's
 * inventories up front, while a harvest receives only the interactor and the object's name, and
 * its nodes look up the inventories themselves.
 */
#include "framework/interaction/InteractableInventory.h"

#include "engine/scene/SceneObject.h"
#include "framework/interaction/BaseInteractor.h"
#include "framework/interaction/HarvestBTData.h"
#include "framework/interaction/InventoryTransferBTData.h"
#include "framework/resources/ResourceSystem.h"

#include <algorithm>

namespace Drune::InteractionSystem {
namespace {

template <class Data>
std::shared_ptr<BTData> TransferData(BaseInteractor& interactor, const std::vector<InventoryModule*>& inventories) {
    auto data = std::make_shared<Data>(Ref<BaseInteractor>(interactor));
    for (InventoryModule* inventory : inventories)
        data->interactorIntventories.emplace_back(inventory);
    return data;
}

// Skips null and keeps the first position of a repeat: an inventory on the interactor that also
// carries a listed tag stays where the object put it.
void AddOnce(std::vector<InventoryModule*>& inventories, InventoryModule* inventory) {
    if (inventory && std::ranges::find(inventories, inventory) == inventories.end())
        inventories.push_back(inventory);
}

} // namespace

const std::vector<const ResourceConfig*>& InteractableInventory::ResourceList() {
    // References that give no asset are left out, and later changes to ResourceRefs have no effect
    // once the list is built.
    if (!_resources) {
        _resources.emplace();
        for (const ResourceConfigRef& reference : ResourceRefs)
            if (const ResourceConfig* resource = reference.Get())
                _resources->push_back(resource);
    }
    return *_resources;
}

void InteractableInventory::AddResourceConfig(const ResourceConfig& resource) {
    // Builds the list first, as the optional must hold one before anything is appended. Only the
    // address is kept, so the resource must outlive this object.
    ResourceList();
    _resources->push_back(&resource);
}

std::vector<InventoryModule*> InteractableInventory::InteractorInventories(const BaseInteractor& interactor) const {
    std::vector<InventoryModule*> inventories;
    for (const auto& component : interactor.Object().Components())
        AddOnce(inventories, dynamic_cast<InventoryModule*>(component.get()));
    for (const Ref<InventoryModule>& inventory : AdditionalInteractorInventories)
        AddOnce(inventories, inventory.Get());
    for (const std::string& tag : AdditionalInteractorInventoryTags)
        for (InventoryModule* inventory : ResourceSystem::ResourceSystem::GetInventoriesByTag(tag))
            AddOnce(inventories, inventory);
    return inventories;
}

std::shared_ptr<BTData> DepositInventory::CreateBTData(BaseInteractor& interactor) {
    return TransferData<InventoryDepositBTData>(interactor, InteractorInventories(interactor));
}

std::shared_ptr<BTData> WithdrawInventory::CreateBTData(BaseInteractor& interactor) {
    return TransferData<InventoryWithdrawBTData>(interactor, InteractorInventories(interactor));
}

std::shared_ptr<BTData> Harvestable::CreateBTData(BaseInteractor& interactor) {
    return std::make_shared<HarvestBTData>(Ref<BaseInteractor>(interactor), Object().Name());
}

} // namespace Drune::InteractionSystem
