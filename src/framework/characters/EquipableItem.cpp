/*
 * Turns an item's configured costs into upgrades, refunds and resets. A cost entry names a
 * resource and a cost type, and the pairs passed in map that type to an inventory tag, which leads
 * to the inventory that pays or is repaid. Upgrades gather the whole cost at the current level
 * before taking anything, then raise State.Level. Refunds and resets work out what was paid from
 * that level alone, as no payments are recorded.
 */
#include "framework/characters/EquipableItem.h"

#include "engine/core/Record.h"
#include "framework/characters/ItemSystem.h"
#include "framework/resources/InventoryModule.h"
#include "framework/resources/ResourceSystem.h"

#include <algorithm>

namespace Drune {
using ResourceSystem::CostTypeToInventoryTagPair;
using ResourceSystem::InventoryModule;
using ResourceSystem::ResourceConfig;

namespace {

using Pairs = std::vector<CostTypeToInventoryTagPair>;
using CostEntry = EquipableItemConfig::ItemCostEntry;

/// The first inventory under the tag of the first pair of the entry's cost type; null when there is none.
InventoryModule* PayerOf(const CostEntry& entry, const Pairs& pairs) {
    const auto pair = std::ranges::find(pairs, entry.CostType, &CostTypeToInventoryTagPair::CostType);
    if (pair == pairs.end())
        return nullptr;
    const std::vector<InventoryModule*> inventories =
        ResourceSystem::ResourceSystem::GetInventoriesByTag(pair->InventoryTag);
    return inventories.empty() ? nullptr : inventories.front();
}

const ResourceConfig* ResourceOf(const CostEntry& entry) {
    return ResourceSystem::ResourceSystem::FindConfig(entry.ConfigID);
}

/// One payment: what one inventory gives of one resource, summed over the entries.
struct Payment {
    InventoryModule* inventory;
    const ResourceConfig* resource;
    int amount;
};

// Merging matters for the check in UpgradeItem: with 60 in stock, costs of 30 and 50 for one
// resource would each pass alone, but the merged 80 does not.
void AddTo(std::vector<Payment>& payments, InventoryModule* inventory, const ResourceConfig* resource, int amount) {
    for (Payment& payment : payments)
        if (payment.inventory == inventory && payment.resource == resource) {
            payment.amount += amount;
            return;
        }
    payments.push_back({inventory, resource, amount});
}

} // namespace

void EquipableItemState::Fields(Record& record) {
    record("ConfigID", ConfigID)("Level", Level)("Rarity", Rarity)("Equipped", Equipped);
}

EquipableItemConfig* EquipableItem::Config() {
    // A config that was set directly wins over the reference. Otherwise the pointer is kept after
    // loading, also when the const overload is called.
    if (!_config && _configRef)
        _config = _configRef.Get();
    return _config;
}

// Every cost is checked, summed per inventory and resource, before anything is paid, so that a refusal (a lock, a
// missing inventory, too little of one resource) leaves the inventories and the level as they were.
bool EquipableItem::UpgradeItem(const Pairs& pairs) {
    const EquipableItemConfig* config = Config();
    if (!config)
        return false;
    std::vector<Payment> payments;
    for (const CostEntry& entry : config->Costs) {
        InventoryModule* payer = PayerOf(entry, pairs);
        const ResourceConfig* resource = ResourceOf(entry);
        if (!payer || !resource)
            return false;
        AddTo(payments, payer, resource, entry.GetAmountForLevel(State.Level));
    }
    // The same call serves as trial and as payment, told apart by its last argument: true here
    // asks, false below takes. An amount of zero or less is payable without asking the inventory.
    const auto payable = [](const Payment& payment) {
        return payment.amount <= 0 ||
               payment.inventory->RemoveFromInventory(*payment.resource, payment.amount, true, true);
    };
    if (!std::ranges::all_of(payments, payable))
        return false;
    for (const Payment& payment : payments)
        if (payment.amount > 0)
            payment.inventory->RemoveFromInventory(*payment.resource, payment.amount, true, false);
    ++State.Level;
    return true;
}

bool EquipableItem::UpgradeItemWithoutInventory(ResourceAmounts& given) {
    const EquipableItemConfig* config = Config();
    if (!config)
        return false;
    ResourceAmounts needed;
    for (const CostEntry& entry : config->Costs) {
        const ResourceConfig* resource = ResourceOf(entry);
        if (!resource)
            return false;
        needed[resource] += entry.GetAmountForLevel(State.Level);
    }
    // Comparing all resources before subtracting any leaves the caller's amounts unchanged on a
    // refusal. It also ensures that the keys used below exist.
    for (const auto& [resource, amount] : needed)
        if (const auto held = given.find(resource); held == given.end() || held->second < amount)
            return false;
    for (const auto& [resource, amount] : needed)
        given[resource] -= amount;
    ++State.Level;
    return true;
}

ResourceAmounts EquipableItem::GetAllRefunds() const {
    ResourceAmounts refunds;
    const EquipableItemConfig* config = Config();
    if (!config)
        return refunds;
    // An upgrade is priced at the level it starts from, so the current level is not counted. At
    // level 3, a cost of 100 with a multiplier of 1.5 gives back 100 + 150 = 250; at level 1 there
    // is nothing to return.
    for (int level = 1; level < State.Level; ++level)
        for (const CostEntry& entry : config->Costs)
            if (const ResourceConfig* resource = ResourceOf(entry))
                refunds[resource] += entry.GetAmountForLevel(level);
    return refunds;
}

void EquipableItem::RefundResources(const Pairs& pairs, const ResourceAmounts& refunds) {
    const EquipableItemConfig* config = Config();
    if (!config)
        return;
    std::vector<const ResourceConfig*> refunded;
    // The amounts are totals per resource, yet several entries may name the same resource. The
    // refunded list keeps later entries from giving the total out again.
    for (const CostEntry& entry : config->Costs) {
        const ResourceConfig* resource = ResourceOf(entry);
        const auto amount = refunds.find(resource);
        if (!resource || amount == refunds.end() || amount->second <= 0 || std::ranges::count(refunded, resource))
            continue;
        if (InventoryModule* payer = PayerOf(entry, pairs))
            payer->AddToInventory(*resource, amount->second);
        refunded.push_back(resource);
    }
}

ResourceAmounts EquipableItem::ResetItem(const Pairs& pairs) {
    ResourceAmounts accepted;
    if (const EquipableItemConfig* config = Config())
        for (int level = 1; level < State.Level; ++level)
            for (const CostEntry& entry : config->Costs) {
                const ResourceConfig* resource = ResourceOf(entry);
                InventoryModule* payer = PayerOf(entry, pairs);
                const int amount = entry.GetAmountForLevel(level);
                // Refunds go in level by level and entry by entry, so an inventory may take some
                // and refuse others; the result counts those taken.
                if (resource && payer && payer->AddToInventory(*resource, amount))
                    accepted[resource] += amount;
            }
    State.Level = 1;
    return accepted;
}

} // namespace Drune
