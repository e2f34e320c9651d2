#pragma once

#include "framework/behaviour/BTData.h"
#include "framework/resources/InventoryModule.h"

namespace Drune::InteractionSystem {
using ResourceSystem::InventoryModule;
using ResourceSystem::ResourceConfig;

class InteractableInventory;

/// The blackboard of a deposit or a withdrawal: the interactor's inventories, the interactables taking part and, for
/// each, its running transactions. Only interactable inventories may join.
class InventoryTransferBTData : public BehaviourTree::BTData {
public:
    /// Moves units of some kinds from one inventory to another, one at a time, at a rate that rises with the age of the
    /// transaction. It halts while nothing can move and goes on as soon as something can.
    class TransactionProgress {
    public:
        Ref<BaseInteractable> interactable;
        Ref<InventoryModule> source;
        Ref<InventoryModule> destination;
        std::vector<const ResourceConfig*> resources;
        /// Seconds collected towards the next unit.
        float elapsed = 0.f;
        float duration = 1.f;
        float acceleration = 0.f;
        float _totalTransactionDuration = 0.f;
        /// Units a second at the start.
        float _baseSpeed = 1.f;
        /// The kind tried first.
        int resourceCursor = 0;
        bool halted = false;

        TransactionProgress(Ref<BaseInteractable> interactable, Ref<InventoryModule> destination,
                            Ref<InventoryModule> source, float baseDuration, float acceleration,
                            std::vector<const ResourceConfig*> resources);
        explicit TransactionProgress(Ref<BaseInteractable> interactable) : interactable(std::move(interactable)) {}

        void Progress(float deltaTime);
        /// One unit of the first kind, from the cursor on, that can move.
        bool TransferResource();
        /// Seconds per unit at the transaction's present age.
        float Interval() const;
    };
    /// Shared, so that a transaction stays whole through its own progress even when its interactable leaves meanwhile.
    using Transactions = std::vector<std::shared_ptr<TransactionProgress>>;

    std::vector<Ref<InventoryModule>> interactorIntventories;
    std::vector<Ref<InteractableInventory>> interactableInventories;
    /// In the order the interactables joined.
    std::vector<std::pair<Ref<InteractableInventory>, Transactions>> transactions;

    using BTData::BTData;

    bool AddInteractable(BaseInteractable& interactable) override;
    void RemoveInteractable(const Ref<BaseInteractable>& interactable, bool immediate) override;
    bool AllowsInteractable(const Ref<BaseInteractable>& interactable) override;
    void ClearRemovedSubjects() override;

    virtual Transactions CreateTransactions(InteractableInventory& /*interactable*/) { return {}; }
    virtual float GetTransactionDuration(InteractableInventory& interactable);
    virtual float GetTransactionAcceleration(InteractableInventory& interactable);

    /// Null when the interactable has no entry.
    Transactions* TransactionsOf(const Ref<BaseInteractable>& interactable);
    /// Advances every transaction that is still listed by the frame's time.
    void ProgressAll(float deltaTime);

protected:
    /// The kinds of the interactable that `inventory` takes, in the interactable's order.
    static std::vector<const ResourceConfig*> AllowedKinds(InteractableInventory& interactable,
                                                           InventoryModule& inventory);

private:
    void Forget(const Ref<BaseInteractable>& interactable);
};

/// Each interactor inventory gives the kinds it takes to the interactable.
class InventoryDepositBTData : public InventoryTransferBTData {
public:
    using InventoryTransferBTData::InventoryTransferBTData;
    Transactions CreateTransactions(InteractableInventory& interactable) override;
};

/// The interactable gives each interactor inventory the kinds it takes.
class InventoryWithdrawBTData : public InventoryTransferBTData {
public:
    using InventoryTransferBTData::InventoryTransferBTData;
    Transactions CreateTransactions(InteractableInventory& interactable) override;
};

} // namespace Drune::InteractionSystem
