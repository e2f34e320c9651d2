#pragma once

#include "framework/resources/BaseInventoryVisualizer.h"
#include "framework/resources/ResourceBehaviour.h"
#include "framework/resources/StackingConfig.h"

#include <memory>

namespace Drune::ResourceSystem {

/// Shows inventories in the world, one pooled unit object a unit, each in a slot. Added units fly into their slots
/// along an arc, units handed to an inventory that has a world view of its own fly across to it, and units that are
/// simply taken out shrink away. Each inventory has at most one world view, which the registry keeps, so that a giving
/// view finds the receiving one.
class WorldInventoryVisualizer : public BaseInventoryVisualizer {
public:
    /// One shown unit.
    struct ResourceEntry {
        const Drune::ResourceSystem::ResourceConfig* ResourceConfig = nullptr;
        Ref<ResourceBehaviour> ResourceObject;
        /// False while the unit flies in.
        bool IsPlaced = false;
    };
    using Callback = std::function<void()>;

    /// The unit, and the number of units shown after the change (-1 from views that show none).
    Event<ResourceBehaviour*, float> ResourceAdded;
    Event<ResourceBehaviour*, float> ResourceRemoved;
    Event<ResourceBehaviour*> ResourceAddAnimFinished;
    Event<ResourceBehaviour*> ResourceRemoveAnimFinished;

    std::vector<Ref<Transform>> _resourceSlots;
    /// The most units shown moving for one change; -1 for all.
    int _limitVisualAmountPerTransaction = -1;

    int ActiveTransferCount() const { return _activeTransferCount; }
    int ResourceCount() const { return int(_resources.size()); }
    const std::vector<std::shared_ptr<ResourceEntry>>& Resources() const { return _resources; }
    /// Null when nothing is shown.
    const ResourceConfig* LastItemConfig() const;
    const StackingConfig& Stacking() const;

    void EnableVisualizer() override;
    void DisableVisualizer() override;
    void ResetInventory() override;
    bool OnNewInventoryGenerated(InventoryModule& inventory) override;
    void ClearVisualizer() override;
    void OnInventoryChange(InventoryModule* source, InventoryModule* destination, const ResourceConfig& resource,
                           int amount) override;
    void Reorder(const std::vector<InventoryEntry>& entries) override;

    /// A unit from the pool, flown in from the origin when there is one, else put in its slot at once.
    virtual void AddResourceByConfig(const ResourceConfig& resource, Ref<Transform> origin, bool fixRotation,
                                     bool addFirst, Callback callback);
    /// The callback runs when a flight ends; a unit put in place at once runs none.
    virtual void AddResource(ResourceBehaviour& object, Ref<Transform> origin, bool useAnimation, bool fixRotation,
                             bool addFirst, Callback callback);
    /// Puts the i-th shown unit into the i-th slot; those beyond the slots stand on the view itself.
    virtual void RearrangeSlots();
    /// Takes out the newest shown unit of the resource, fading it when it has nowhere to go; null when none is shown.
    virtual ResourceBehaviour* RemoveResourceByConfig(const ResourceConfig& resource, Ref<Transform> destination,
                                                      bool useAnimation, bool fixRotation, Callback callback);
    ResourceBehaviour* RemoveResourceByEntry(const std::shared_ptr<ResourceEntry>& unit, Ref<Transform> destination,
                                             bool useAnimation, bool fixRotation, Callback callback, bool fade);
    /// Moves one unit to the other view, from where it stood here; false when none of the resource is shown.
    virtual bool SendResourceTo(const ResourceConfig& resource, WorldInventoryVisualizer& view, bool useAnimation,
                                bool fixRotation, bool addFirst, Callback callback);
    /// Newest first. Animated units shrink into the pool; hidden ones stay out of it, asleep.
    virtual void ClearResources(bool useAnimation, bool hideOnly);
    virtual void ToggleMax(bool /*on*/, const std::string& /*key*/) {}
    virtual void OnResourceAddAnimFinishedInternal(ResourceEntry& /*unit*/, Ref<Transform> /*slot*/) {}
    virtual void OnResourceRemoveAnimFinishedInternal(ResourceEntry& /*unit*/, Ref<Transform> /*destination*/) {}
    /// The slot for the next unit, asked before the unit is counted.
    virtual Transform& ReserveNextResourceDestination();
    /// The flight, which follows its target as it moves.
    virtual Routine ResourceAnimation(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, bool fixRotation,
                                      Callback callback);

    void ToggleHideResources(bool on);
    /// Null when the object is not shown here.
    std::shared_ptr<ResourceEntry> GetResourceEntry(const ResourceBehaviour& object) const;

    void DispatchResourceAddedEvent(ResourceBehaviour* object, float count) { ResourceAdded.Raise(object, count); }
    void DispatchResourceRemovedEvent(ResourceBehaviour* object, float count) { ResourceRemoved.Raise(object, count); }
    void DispatchResourceAddAnimFinishedEvent(ResourceBehaviour* object) { ResourceAddAnimFinished.Raise(object); }
    void DispatchResourceRemoveAnimFinishedEvent(ResourceBehaviour* object) {
        ResourceRemoveAnimFinished.Raise(object);
    }

protected:
    void OnDestroy() override;

    /// Starts a flight that counts towards `ActiveTransferCount` while it lasts.
    void Fly(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, bool fixRotation, Callback callback);
    /// Puts the object in its slot, or starts its flight there, and says so when it is there.
    void Place(const std::shared_ptr<ResourceEntry>& unit, Ref<Transform> origin, Transform& target, bool useAnimation,
               bool fixRotation, Callback callback);
    void ChangeTransferCount(int change) { _activeTransferCount += change; }
    /// The end of every flight: the object settles on its target, if both still exist, and the flight stops counting.
    void EndFlight(const Ref<Transform>& object, const Ref<Transform>& to, bool fixRotation, const Callback& callback);
    bool IsOwnInventory(const InventoryModule* inventory) const;
    std::shared_ptr<ResourceEntry> NewestOf(const ResourceConfig& resource) const;
    /// A number of units shown moving for a change of `amount`.
    int ShownMoving(int amount) const;

    std::vector<std::shared_ptr<ResourceEntry>> _resources;

private:
    bool Claim(InventoryModule& inventory);
    void GiveUpClaims();
    void ClearOne(const std::shared_ptr<ResourceEntry>& unit, bool useAnimation, bool hideOnly);

    int _activeTransferCount = 0;
};

} // namespace Drune::ResourceSystem
