/*
 * Holds resources as a stack of entries, oldest first, and checks locks, allowed resources and
 * room before a change. AddToInventory and RemoveFromInventory make the changes; transfers,
 * clearing and drops are built on them. Amounts and room are read through caches, so whatever
 * alters the entries or the global capacity must mark them dirty. InventoryChanged carries a null
 * source for a plain addition and a null destination for a plain removal. A stored inventory loads
 * its entries when it wakes.
 */
#include "framework/resources/InventoryModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/physics/WalkableArea.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "framework/resources/CollectibleResource.h"
#include "framework/resources/ResourceSystem.h"

#include <limits>

namespace Drune::ResourceSystem {
namespace {

constexpr int Unlimited = -1;
constexpr int MostUnits = std::numeric_limits<int>::max();

// Callers add up in 64 bits and narrow here, so that a huge total stops at the limit of int
// instead of wrapping round.
int Saturated(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), MostUnits));
}

/// A stat's value as a whole number of units, halves to even.
int Units(const LevelStat& capacity) {
    return RoundToInt(float(capacity.Value()));
}

} // namespace

std::string InventoryModule::StoreKey() const {
    return data.InventoryName + ":AllResources";
}

void InventoryModule::OnWake() {
    // The entries come first and the registration after the caches, so that whoever finds this
    // inventory through ResourceSystem reads loaded amounts.
    LoadData();
    InitializeAmountCacheMap();
    MarkAllCachesDirty();
    ResourceSystem::RegisterInventoryModule(*this);
    InventoryChanged.Subscribe(this, &InventoryModule::OnInventoryChanged);
}

void InventoryModule::OnDestroy() {
    ResourceSystem::UnregisterInventoryModule(*this);
}

// All or nothing: an amount larger than the room is refused, not cut to fit. A dry run gives the
// same answer and changes nothing.
bool InventoryModule::AddToInventory(const ResourceConfig& resource, int amount, bool sendEvent, bool dryRun) {
    if (amount <= 0 || inputLock || ResourceAvailableCapacity(resource) < amount || !AllowsResource(resource))
        return false;
    if (dryRun)
        return true;
    std::vector<InventoryEntry>& entries = data.AllResources;
    // Only the newest entry is extended, which keeps the order of arrival. Adding 3 of A, 2 of B
    // and 1 of A makes three entries; 4 more of A raise the last to 5.
    if (!entries.empty() && entries.back().ResourceConfigID == resource.Name)
        entries.back().Amount = Saturated(std::int64_t(entries.back().Amount) + amount);
    else
        entries.emplace_back(resource, amount);
    MarkAmountDirty(resource);
    if (sendEvent)
        InventoryChanged.Raise(nullptr, this, resource, amount);
    return true;
}

bool InventoryModule::RemoveFromInventory(const ResourceConfig& resource, int amount, bool sendEvent, bool dryRun) {
    if (amount <= 0 || outputLock || !AllowsResource(resource) || GetAmount(resource) < amount)
        return false;
    if (dryRun)
        return true;
    int remaining = amount;
    // Takes from the newest entry backwards. From A 3, B 2, A 1, removing 2 of A empties the last
    // entry and leaves A 2, B 2.
    for (auto entry = data.AllResources.rbegin(); entry != data.AllResources.rend() && remaining > 0; ++entry)
        if (entry->ResourceConfigID == resource.Name) {
            const int taken = std::min(entry->Amount, remaining);
            entry->Amount -= taken;
            remaining -= taken;
        }
    // Emptied entries go only after the walk, since erasing during it would invalidate the
    // iterator.
    std::erase_if(data.AllResources, [](const InventoryEntry& entry) { return entry.Amount <= 0; });
    MarkAmountDirty(resource);
    if (sendEvent)
        InventoryChanged.Raise(this, nullptr, resource, amount);
    return true;
}

bool InventoryModule::TransferTo(const ResourceConfig& resource, InventoryModule& destination, int amount) {
    // Both sides are asked by dry run first, so a refusal by either leaves both untouched.
    if (!RemoveFromInventory(resource, amount, false, true) ||
        !destination.AddToInventory(resource, amount, false, true))
        return false;
    RemoveFromInventory(resource, amount, false, false);
    destination.AddToInventory(resource, amount, false, false);
    // Raised only once both inventories hold their new amounts, and on each of them, so that
    // listeners of either side hear of the transfer.
    InventoryChanged.Raise(this, &destination, resource, amount);
    destination.InventoryChanged.Raise(this, &destination, resource, amount);
    return true;
}

void InventoryModule::Clear(bool sendEvent, bool dryRun) {
    // A copy, because each removal alters the list. Going from the newest back matches the order
    // in which RemoveFromInventory takes units. Under an output lock the entries stay.
    const std::vector<InventoryEntry> entries = data.AllResources;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        RemoveFromInventory(entry->GetResourceConfig(), entry->Amount, sendEvent, dryRun);
}

int InventoryModule::GetAmount(const ResourceConfig& resource) {
    const auto slot = data.AmountCacheMap.find(&resource);
    // A resource without a slot reads as 0, whatever the entries hold.
    if (slot == data.AmountCacheMap.end())
        return 0;
    if (slot->second.Dirty) {
        std::int64_t sum = 0;
        for (const InventoryEntry& entry : data.AllResources)
            if (entry.ResourceConfigID == resource.Name)
                sum += entry.Amount;
        slot->second = {Saturated(sum), false};
    }
    return slot->second.Value;
}

int InventoryModule::Capacity() {
    if (data.CapacityCache.Dirty)
        data.CapacityCache = {Units(data.GlobalCapacity), false};
    return data.CapacityCache.Value;
}

int InventoryModule::OccupiedCapacity() {
    if (data.OccupiedCapacityCache.Dirty) {
        std::int64_t sum = 0;
        for (const InventoryEntry& entry : data.AllResources)
            sum += entry.Amount;
        data.OccupiedCapacityCache = {Saturated(sum), false};
    }
    return data.OccupiedCapacityCache.Value;
}

int InventoryModule::AvailableCapacity() {
    if (data.AvailableCapacityCache.Dirty) {
        const int capacity = Capacity();
        // Negative when more is held than fits, as after the capacity was lowered: 12 units in a
        // capacity of 10 give -2, and additions that depend on this room are refused.
        const int available =
            capacity == Unlimited ? MostUnits : Saturated(std::int64_t(capacity) - OccupiedCapacity());
        data.AvailableCapacityCache = {available, false};
    }
    return data.AvailableCapacityCache.Value;
}

int InventoryModule::ResourceCapacity(const ResourceConfig& resource) {
    const LevelStat* own = data.ResourceCapacities.Find(resource.Name);
    return own ? Units(*own) : Capacity();
}

int InventoryModule::ResourceAvailableCapacity(const ResourceConfig& resource) {
    // A capacity of its own frees a resource from the global one. With the global 10 taken up by
    // A, a resource B with its own capacity of 5 still finds room for 5.
    if (!data.ResourceCapacities.Contains(resource.Name))
        return AvailableCapacity();
    return Saturated(std::int64_t(ResourceCapacity(resource)) - GetAmount(resource));
}

bool InventoryModule::AllowsResource(const ResourceConfig& resource) {
    // Compares addresses, not names, so the caller must pass the same config object that the
    // references resolve to.
    return std::ranges::count(GetAllowedResourceConfigs(), &resource) > 0;
}

bool InventoryModule::AllowsAll(const std::vector<const ResourceConfig*>& resources) {
    return std::ranges::all_of(resources, [this](const ResourceConfig* resource) { return AllowsResource(*resource); });
}

void InventoryModule::AddAllowedResource(const ResourceConfig& resource) {
    if (!AllowsResource(resource))
        GetAllowedResourceConfigs().push_back(&resource);
}

const ResourceConfig* InventoryModule::GetFirstEntry() const {
    const auto& entries = data.AllResources;
    return entries.empty() || entries.front().Amount <= 0 ? nullptr : &entries.front().GetResourceConfig();
}

const ResourceConfig* InventoryModule::GetLastEntry() const {
    const auto& entries = data.AllResources;
    return entries.empty() || entries.back().Amount <= 0 ? nullptr : &entries.back().GetResourceConfig();
}

bool InventoryModule::HasVisualizerTag(std::string_view tag) const {
    return std::ranges::count(data.DynamicVisualizerTags, tag) > 0;
}

void InventoryModule::SetGlobalCapacity(int capacity) {
    data.GlobalCapacity._formula = std::to_string(capacity);
    // The stat has a dirty mark of its own beside the inventory's caches, and both must be set for
    // Capacity to follow the new formula.
    data.GlobalCapacity.SetDirty(true);
    MarkAllCachesDirty();
}

void InventoryModule::SetResourceCapacity(const std::string& resourceName, int capacity) {
    // ResourceCapacity reads these stats directly, so unlike the global capacity they need no
    // inventory cache marked.
    if (LevelStat* own = data.ResourceCapacities.Find(resourceName)) {
        own->_formula = std::to_string(capacity);
        own->SetDirty(true);
    } else {
        data.ResourceCapacities[resourceName] = LevelStat({}, std::to_string(capacity));
    }
}

// Gives slots to the allowed resources only, so it has to run again after the allowed list has
// grown.
void InventoryModule::InitializeAmountCacheMap() {
    data.AmountCacheMap.clear();
    for (const ResourceConfig* resource : GetAllowedResourceConfigs())
        data.AmountCacheMap[resource] = {};
}

// Covers the three totals; the amount of a single resource is marked in MarkAmountDirty.
void InventoryModule::MarkAllCachesDirty() {
    data.CapacityCache.Dirty = true;
    data.OccupiedCapacityCache.Dirty = true;
    data.AvailableCapacityCache.Dirty = true;
}

void InventoryModule::MarkAmountDirty(const ResourceConfig& resource) {
    data.AmountCacheMap[&resource].Dirty = true;
    MarkAllCachesDirty();
}

void InventoryModule::ReloadData() {
    LoadData();
    InitializeAmountCacheMap();
    MarkAllCachesDirty();
    // Raised last, so that listeners read the reloaded entries and not the old caches.
    DataReloaded.Raise();
}

// A stored stack that cannot be read, or that names resources no longer known, keeps its text beside the key, and the
// stack that can be used is written at once, so that the next launch reads it cleanly.
void InventoryModule::LoadData() {
    if (!IsStored())
        return;
    const std::string key = StoreKey();
    const std::string text = Store::GetString(key);
    // With nothing stored yet, the authored entries become the first saved state.
    if (text.empty())
        return SaveData();
    try {
        std::vector<InventoryEntry> stored = FromJson<std::vector<InventoryEntry>>(text, key);
        std::vector<InventoryEntry> readable = ReadableEntries(stored);
        // If one of 3 stored entries is dropped, 2 differs from 3, so the original text is set
        // aside and the 2 usable entries are saved.
        const bool complete = readable.size() == stored.size();
        // Assigned only after the parse has succeeded, so a RecordError leaves the authored
        // entries in place.
        data.AllResources = std::move(readable);
        if (complete)
            return;
        Log::Warning("[Inventory] \"{}\" holds entries that cannot be used; the others count.", key);
    } catch (const RecordError& error) {
        Log::Warning("[Inventory] \"{}\" cannot be read; using the authored entries. {}", key, error.what());
    }
    // Must come before SaveData, which overwrites the key that the text was read from.
    KeepUnreadable(text);
    SaveData();
}

std::vector<InventoryEntry> InventoryModule::ReadableEntries(std::vector<InventoryEntry> stored) const {
    std::erase_if(stored, [](const InventoryEntry& entry) {
        return entry.Amount <= 0 || !ResourceSystem::FindConfig(entry.ResourceConfigID);
    });
    return stored;
}

void InventoryModule::KeepUnreadable(const std::string& text) const {
    // One fixed key for each inventory, so a later unreadable text takes the place of an earlier
    // one.
    Store::SetString(StoreKey() + "-unreadable", text);
}

void InventoryModule::SaveData() const {
    if (IsStored())
        Store::SetString(StoreKey(), ToJson(data.AllResources));
}

void InventoryModule::DropItem(const ResourceConfig& resource, float dropRangeMin, float dropRangeMax,
                               float dropDuration, float jumpPower, int amount) {
    // Looked up before any unit is removed, so that a missing template costs the inventory
    // nothing.
    const Template<>* collectible = Assets::Find<Template<>>(CollectibleTemplatePath);
    if (!collectible) {
        Log::Error("[Inventory] Nothing can be dropped: \"{}\" is not registered.", CollectibleTemplatePath);
        return;
    }
    if (!RemoveFromInventory(resource, amount, false, true))
        return;
    // Listeners hear one change for the whole amount, before the first unit appears in the world.
    RemoveFromInventory(resource, amount, true, false);
    for (int unit = 0; unit < amount; ++unit)
        DropUnit(resource, *collectible, dropRangeMin, dropRangeMax, dropDuration, jumpPower);
}

void InventoryModule::DropUnit(const ResourceConfig& resource, const Template<>& collectible, float dropRangeMin,
                               float dropRangeMax, float dropDuration, float jumpPower) {
    CollectibleResource& unit = Template<CollectibleResource>(collectible).InstantiateAt(Object().Position());
    // Init also starts the wait for automatic collection, so that time runs during the jump and
    // not from the landing.
    unit.Init(resource);
    // Off until the jump ends, so that a player standing close does not collect the unit in
    // mid-air.
    unit.SetTriggerEnabled(false);
    Vec3 origin = unit.Object().Position();
    if (resource.ResourceTemplate)
        origin = resource.ResourceTemplate.InstantiateUnder(unit).Position();
    // Drawing the squared radius spreads the units evenly over the ring.
    const float angle = Random::Range(0.f, 6.2831855f);
    // For a range of 1 to 3 the draw is between 1 and 9; its middle, 5, gives a radius of about
    // 2.24, which splits the ring into two equal areas.
    const float radius = std::sqrt(Random::Range(dropRangeMin * dropRangeMin, dropRangeMax * dropRangeMax));
    const Vec3 candidate = origin + Vec3(std::cos(angle) * radius, 0.f, std::sin(angle) * radius);
    // Without a walkable point the unit comes down where it was created.
    const Vec3 landing = Navigation::NearestWalkablePoint(candidate, dropRangeMin).value_or(unit.Object().Position());
    const Ref<CollectibleResource> dropped(unit);
    JumpTo(unit, landing + Up * 0.5f, jumpPower, 1, dropDuration).With(Ease::Linear).OnComplete([dropped] {
        if (dropped)
            dropped->SetTriggerEnabled(true);
    });
}

void InventoryModule::DropAllItems(float dropRangeMin, float dropRangeMax, float dropDuration, float jumpPower) {
    // A copy, since DropItem alters the list during the walk. Removal may take units from a newer
    // entry than the one visited, but the amounts for each resource still add up.
    const std::vector<InventoryEntry> entries = data.AllResources;
    for (const InventoryEntry& entry : entries)
        DropItem(entry.GetResourceConfig(), dropRangeMin, dropRangeMax, dropDuration, jumpPower, entry.Amount);
}

} // namespace Drune::ResourceSystem
