#pragma once

#include "framework/resources/WorldInventoryVisualizer.h"

namespace Drune::ResourceSystem {

/// A world view that draws no contents, only the traffic: units given away appear at the view and fly to the
/// receiver, and units received fly in and shrink away. For sources and sinks such as trees, build sites and
/// breakable things.
class WorldInventoryHiddenVisualizer : public WorldInventoryVisualizer {
public:
    /// Where incoming units go when the view has no slot.
    Ref<Transform> _resourceMoveTo;
    float _fadeDuration = 0.4f;
    Ease _fadeEase = Ease::InBack;
    /// The most flights into one receiving view at a time; 0 or less for no limit.
    int _activeTransferLimit = 0;

    void Reorder(const std::vector<InventoryEntry>&) override {}
    void AddResourceByConfig(const ResourceConfig&, Ref<Transform>, bool, bool, Callback) override {}
    void AddResource(ResourceBehaviour& object, Ref<Transform> origin, bool useAnimation, bool fixRotation,
                     bool addFirst, Callback callback) override;
    void RearrangeSlots() override {}
    /// A new unit at the view, bound for the destination; null without one.
    ResourceBehaviour* RemoveResourceByConfig(const ResourceConfig& resource, Ref<Transform> destination,
                                              bool useAnimation, bool fixRotation, Callback callback) override;
    /// Sends nothing, and says it did, while the receiver is at the flight limit.
    bool SendResourceTo(const ResourceConfig& resource, WorldInventoryVisualizer& view, bool useAnimation,
                        bool fixRotation, bool addFirst, Callback callback) override;
    void OnResourceAddAnimFinishedInternal(ResourceEntry& unit, Ref<Transform> slot) override;
    void OnResourceRemoveAnimFinishedInternal(ResourceEntry&, Ref<Transform>) override {}
    Transform& ReserveNextResourceDestination() override;
};

} // namespace Drune::ResourceSystem
