#pragma once

#include "framework/resources/InventoryData.h"
#include "framework/stats/IStatsHolder.h"

namespace Drune::ResourceSystem {

/// An inventory of resources: a stack of entries, the resources it takes, its capacities and locks, and optionally its
/// entries in the store under "<InventoryName>:AllResources". Every change of an amount goes through it. Refusals
/// answer false and change nothing; amounts that are not positive are refused.
class InventoryModule : public Component, public IStatsHolder {
public:
    static constexpr std::string_view CollectibleTemplatePath = "EmptyCollectibleCurrency";

    /// Source and destination: (none, this) for an addition, (this, none) for a removal, both for a transfer.
    Event<InventoryModule*, InventoryModule*, const ResourceConfig&, int> InventoryChanged;
    Event<> DataReloaded;

    bool inputLock = false;
    bool outputLock = false;
    /// Stays registered through `ResourceSystem::Clear`.
    bool globalInventory = false;
    InventoryData data;

    InventoryData& Data() { return data; }
    const std::string& Id() const { return data.InventoryName; }
    void SetId(std::string id) { data.InventoryName = std::move(id); }
    /// "<InventoryName>:AllResources".
    std::string StoreKey() const;

    /// Grows the newest entry when it holds the resource, else starts a new one. Amounts stop at the largest int.
    bool AddToInventory(const ResourceConfig& resource, int amount, bool sendEvent = true, bool dryRun = false);
    /// Takes from the newest entries of the resource first.
    bool RemoveFromInventory(const ResourceConfig& resource, int amount, bool sendEvent = true, bool dryRun = false);
    /// Both sides or neither; each side raises the change.
    bool TransferTo(const ResourceConfig& resource, InventoryModule& destination, int amount);
    /// Removes every entry, newest first.
    void Clear(bool sendEvent = true, bool dryRun = false);
    void ClearInventoryFromContextMenu() { Clear(true, false); }

    int GetAmount(const ResourceConfig& resource);
    int ResourceAmount(const ResourceConfig& resource) { return GetAmount(resource); }
    /// -1 is unlimited.
    int Capacity();
    int OccupiedCapacity();
    /// The largest int when unlimited; below 0 when over-full.
    int AvailableCapacity();
    /// Its own capacity when it has one, else `Capacity`.
    int ResourceCapacity(const ResourceConfig& resource);
    int ResourceAvailableCapacity(const ResourceConfig& resource);
    bool HasAvailableCapacityFor(const ResourceConfig& resource, int amount) {
        return ResourceAvailableCapacity(resource) >= amount;
    }
    bool HasAvailableCapacityFor(int amount) { return AvailableCapacity() >= amount; }

    bool AllowsResource(const ResourceConfig& resource);
    bool AllowsAll(const std::vector<const ResourceConfig*>& resources);
    std::vector<const ResourceConfig*>& GetAllowedResourceConfigs() { return data.AllowedResourcesGetter(); }
    void AddAllowedResource(const ResourceConfig& resource);
    void ResetAllowedResources() { GetAllowedResourceConfigs().clear(); }

    std::vector<InventoryEntry>& GetAllResourceEntries() { return data.AllResources; }
    /// The resource of the oldest or newest entry; null when there is none.
    const ResourceConfig* GetFirstEntry() const;
    const ResourceConfig* GetLastEntry() const;
    bool HasVisualizerTag(std::string_view tag) const;

    void SetGlobalCapacity(int capacity);
    void SetResourceCapacity(const std::string& resourceName, int capacity);

    void InitializeAmountCacheMap();
    void MarkAllCachesDirty();
    /// Reads the stored entries again.
    void ReloadData();

    /// Throws units out around the inventory as collectibles, onto walkable ground where there is some.
    void DropItem(const ResourceConfig& resource, float dropRangeMin, float dropRangeMax, float dropDuration,
                  float jumpPower, int amount);
    void DropAllItems(float dropRangeMin, float dropRangeMax, float dropDuration, float jumpPower);

    void ListStats(StatList&) override {}

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnInventoryChanged(InventoryModule*, InventoryModule*, const ResourceConfig&, int) { SaveData(); }
    bool IsStored() const { return data.StoreState && !data.InventoryName.empty(); }
    void LoadData();
    void KeepUnreadable(const std::string& text) const;
    std::vector<InventoryEntry> ReadableEntries(std::vector<InventoryEntry> stored) const;
    void SaveData() const;
    void MarkAmountDirty(const ResourceConfig& resource);
    void DropUnit(const ResourceConfig& resource, const Template<>& collectible, float dropRangeMin, float dropRangeMax,
                  float dropDuration, float jumpPower);
};

} // namespace Drune::ResourceSystem
