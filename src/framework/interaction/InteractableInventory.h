#pragma once

#include "framework/interaction/BaseInteractable.h"
#include "framework/resources/InventoryModule.h"

#include <optional>

namespace Drune::InteractionSystem {
using ResourceSystem::InventoryModule;
using ResourceSystem::ResourceConfig;
using ResourceSystem::ResourceConfigRef;

/// An interactable that holds an inventory of resources and exchanges some of its kinds with an interactor's
/// inventories: those on the interactor's object, and those named here.
class InteractableInventory : public BaseInteractable {
public:
    Ref<Transform> _walkPoint;
    std::vector<Ref<InventoryModule>> AdditionalInteractorInventories;
    /// The registered inventories of these tags take part on the interactor's side too.
    std::vector<std::string> AdditionalInteractorInventoryTags;
    std::vector<ResourceConfigRef> ResourceRefs;
    Ref<InventoryModule> ProviderInventory;
    /// Seconds that one unit takes at the start of a transfer.
    float InteractionDuration = 1.f;
    /// How fast the transfer speeds up.
    float BaseInteractionAcceleration = 0.f;

    /// Where an interactor should stand: the walk point, else the interactable itself.
    Transform& WalkPoint() { return _walkPoint ? *_walkPoint : Object(); }
    virtual float InteractionAcceleration() const { return BaseInteractionAcceleration; }
    /// The kinds of `ResourceRefs` that exist, loaded on first use and kept.
    const std::vector<const ResourceConfig*>& ResourceList();
    void AddResourceConfig(const ResourceConfig& resource);

protected:
    /// Every inventory on the interactor's object, then the additional ones, each once.
    std::vector<InventoryModule*> InteractorInventories(const BaseInteractor& interactor) const;

private:
    std::optional<std::vector<const ResourceConfig*>> _resources;
};

/// The interactor's inventories give to the provider inventory, one unit at a time.
class DepositInventory : public InteractableInventory {
public:
    std::shared_ptr<BTData> CreateBTData(BaseInteractor& interactor) override;
    float InteractionAcceleration() const override { return BaseInteractionAcceleration; }
};

/// The provider inventory gives to the interactor's inventories, one unit at a time.
class WithdrawInventory : public InteractableInventory {
public:
    std::shared_ptr<BTData> CreateBTData(BaseInteractor& interactor) override;
};

/// Harvested in steps by the harvest nodes, each step yielding `ProvidedAmountInEachStep` of every kind.
class Harvestable : public InteractableInventory {
public:
    int ProvidedAmountInEachStep = 1;
    /// Empty when no tool is needed.
    std::string RequiredToolType;
    bool CanBeHarvestedWhenHarverterInventoryFull = false;

    bool IsToolRequiredToInteract() const { return !RequiredToolType.empty(); }
    std::shared_ptr<BTData> CreateBTData(BaseInteractor& interactor) override;
};

} // namespace Drune::InteractionSystem
