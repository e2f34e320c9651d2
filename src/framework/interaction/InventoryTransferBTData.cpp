/*
 * Moves resources between inventories over time. When an interactable joins, its transactions are
 * made from the interactor's inventories, which must therefore be filled beforehand; deposits and
 * withdrawals differ in which side is the source. `ProgressAll` feeds the frame's time to the
 * listed transactions, which turn it into single units at a rate that depends on their age. An
 * entry lasts until its interactable is removed at once or, after a deferred removal, until
 * `ClearRemovedSubjects`.
 */
#include "framework/interaction/InventoryTransferBTData.h"

#include "framework/interaction/InteractableInventory.h"

#include <algorithm>
#include <cmath>

namespace Drune::InteractionSystem {
namespace {

template <class A, class B>
bool Same(const Ref<A>& left, const Ref<B>& right) {
    return left.GetLife() == right.GetLife();
}

} // namespace

// A duration of 0.25 s gives a base speed of 4 units a second. `Interval` reads `_baseSpeed` and
// not `duration`, so changing `duration` later does not alter the pace.
InventoryTransferBTData::TransactionProgress::TransactionProgress(Ref<BaseInteractable> interactable,
                                                                  Ref<InventoryModule> destination,
                                                                  Ref<InventoryModule> source, float baseDuration,
                                                                  float acceleration,
                                                                  std::vector<const ResourceConfig*> resources)
    : interactable(std::move(interactable)), source(std::move(source)), destination(std::move(destination)),
      resources(std::move(resources)), duration(baseDuration), acceleration(acceleration),
      _baseSpeed(1.f / baseDuration) {}

// The speed is the base plus the acceleration times (age cubed + age). With a duration of 2, an
// acceleration of 0.1 and an age of 2 s it is 0.5 + 0.1 * 10 = 1.5 units a second, about 0.67 s
// per unit.
float InventoryTransferBTData::TransactionProgress::Interval() const {
    const float age = _totalTransactionDuration;
    return 1.f / (_baseSpeed + acceleration * (age * (age * age + 1.f)));
}

void InventoryTransferBTData::TransactionProgress::Progress(float deltaTime) {
    // While halted, no time is saved up, so a long wait does not end in a burst. What was already
    // collected stays, so the loop below tries again on the next call unless the interval has
    // grown.
    if (!halted)
        elapsed += deltaTime;
    // Taken once per call, at the age before this frame: with an interval of 0.5 and 1.2 s
    // collected, two units move and 0.2 s remains.
    const float interval = Interval();
    while (elapsed >= interval) {
        if (!TransferResource()) {
            // On the first failure the cursor returns to the first kind, so the retries start from
            // the top of the list.
            if (!halted) {
                resourceCursor = 0;
                halted = true;
            }
            break;
        }
        elapsed -= interval;
        halted = false;
        // A duration of 0 would otherwise empty the source in one go.
        if (!(interval > 0.f))
            break;
    }
    // Age grows during a halt too, so with a positive acceleration a transaction resumes faster
    // than it stopped.
    _totalTransactionDuration += deltaTime;
}

bool InventoryTransferBTData::TransactionProgress::TransferResource() {
    const int count = int(resources.size());
    if (!source || !destination || count == 0)
        return false;
    const int start = std::clamp(resourceCursor, 0, count - 1);
    // Starts at the cursor and wraps around: with three kinds and a cursor at 2 the order is 2, 0,
    // 1. The kind that moved keeps the cursor, so it is tried first for the next unit.
    for (int tried = 0; tried < count; ++tried) {
        const int index = (start + tried) % count;
        if (source->TransferTo(*resources[std::size_t(index)], *destination, 1)) {
            resourceCursor = index;
            return true;
        }
    }
    resourceCursor = start;
    return false;
}

bool InventoryTransferBTData::AddInteractable(BaseInteractable& interactable) {
    if (!BTData::AddInteractable(interactable))
        return false;
    // An entry still listed from an earlier join is kept with its progress. An empty list of
    // transactions makes an entry as well.
    if (auto* inventory = dynamic_cast<InteractableInventory*>(&interactable)) {
        interactableInventories.emplace_back(inventory);
        if (!TransactionsOf(Ref<BaseInteractable>(interactable)))
            transactions.emplace_back(Ref<InteractableInventory>(inventory), CreateTransactions(*inventory));
    }
    return true;
}

void InventoryTransferBTData::RemoveInteractable(const Ref<BaseInteractable>& interactable, bool immediate) {
    BTData::RemoveInteractable(interactable, immediate);
    if (immediate)
        Forget(interactable);
}

void InventoryTransferBTData::ClearRemovedSubjects() {
    for (const Ref<BaseInteractable>& marked : _removedSubjects)
        Forget(marked);
    BTData::ClearRemovedSubjects();
}

/// One that is gone is still let in when it is a subject, so that it can leave.
bool InventoryTransferBTData::AllowsInteractable(const Ref<BaseInteractable>& interactable) {
    if (!interactable)
        return HasSubject(interactable);
    return dynamic_cast<InteractableInventory*>(interactable.Get()) != nullptr;
}

void InventoryTransferBTData::Forget(const Ref<BaseInteractable>& interactable) {
    std::erase_if(interactableInventories, [&](const auto& listed) { return Same(listed, interactable); });
    std::erase_if(transactions, [&](const auto& entry) { return Same(entry.first, interactable); });
}

InventoryTransferBTData::Transactions*
InventoryTransferBTData::TransactionsOf(const Ref<BaseInteractable>& interactable) {
    for (auto& [listed, list] : transactions)
        if (Same(listed, interactable))
            return &list;
    return nullptr;
}

void InventoryTransferBTData::ProgressAll(float deltaTime) {
    // A snapshot, because a transfer may change `transactions` while this runs. Transactions made
    // meanwhile wait for the next call.
    std::vector<std::shared_ptr<TransactionProgress>> all;
    for (const auto& [interactable, list] : transactions)
        all.insert(all.end(), list.begin(), list.end());
    for (const std::shared_ptr<TransactionProgress>& transaction : all) {
        // A unit moved by an earlier one may have ended the interaction with this one's interactable.
        const Transactions* listed = TransactionsOf(transaction->interactable);
        if (listed && std::ranges::find(*listed, transaction) != listed->end())
            transaction->Progress(deltaTime);
    }
}

float InventoryTransferBTData::GetTransactionDuration(InteractableInventory& interactable) {
    // Negated so that NaN is reported too. The value is still returned: at 0 the base speed is
    // infinite, and `Progress` moves at most one unit per call.
    if (!(interactable.InteractionDuration > 0.f))
        Log::Error("[Interaction] {}: InteractionDuration must be above 0, not {}.", interactable.Object().Path(),
                   interactable.InteractionDuration);
    return interactable.InteractionDuration;
}

float InventoryTransferBTData::GetTransactionAcceleration(InteractableInventory& interactable) {
    return interactable.InteractionAcceleration();
}

// Both callers pass the interactor's inventory. Whether the provider can give or take a unit shows
// later, at `TransferTo`.
std::vector<const ResourceConfig*> InventoryTransferBTData::AllowedKinds(InteractableInventory& interactable,
                                                                         InventoryModule& inventory) {
    std::vector<const ResourceConfig*> kinds;
    for (const ResourceConfig* resource : interactable.ResourceList())
        if (inventory.AllowsResource(*resource))
            kinds.push_back(resource);
    return kinds;
}

namespace {

using Transactions = InventoryTransferBTData::Transactions;
using TransactionProgress = InventoryTransferBTData::TransactionProgress;

bool HasProvider(const InteractableInventory& interactable) {
    if (interactable.ProviderInventory)
        return true;
    Log::Error("[Interaction] {} has no ProviderInventory to exchange with.", interactable.Object().Path());
    return false;
}

} // namespace

Transactions InventoryDepositBTData::CreateTransactions(InteractableInventory& interactable) {
    Transactions made;
    if (!HasProvider(interactable))
        return made;
    // Makes one transaction per inventory that takes at least one kind, so several inventories run
    // side by side, each with its own timer.
    for (const Ref<InventoryModule>& source : interactorIntventories)
        if (source)
            if (std::vector<const ResourceConfig*> kinds = AllowedKinds(interactable, *source); !kinds.empty())
                made.push_back(std::make_shared<TransactionProgress>(
                    Ref<BaseInteractable>(interactable), interactable.ProviderInventory, source,
                    GetTransactionDuration(interactable), GetTransactionAcceleration(interactable), std::move(kinds)));
    return made;
}

Transactions InventoryWithdrawBTData::CreateTransactions(InteractableInventory& interactable) {
    Transactions made;
    if (!HasProvider(interactable))
        return made;
    for (const Ref<InventoryModule>& destination : interactorIntventories)
        if (destination)
            if (std::vector<const ResourceConfig*> kinds = AllowedKinds(interactable, *destination); !kinds.empty())
                made.push_back(std::make_shared<TransactionProgress>(
                    Ref<BaseInteractable>(interactable), destination, interactable.ProviderInventory,
                    GetTransactionDuration(interactable), GetTransactionAcceleration(interactable), std::move(kinds)));
    return made;
}

} // namespace Drune::InteractionSystem
