#pragma once

#include "framework/resources/GridStackVisualizer.h"

namespace Drune::ResourceSystem {

/// A pile on a grid that shows units up to a limit and only counts the rest.
class WorldInventoryGridCapacityVisualizer : public GridStackVisualizer {
public:
    float _capacityBeforeHidden = 90.f;

    /// Units held beyond the visible limit.
    int HiddenResourceAmount() const { return _hiddenResourceAmount; }
    void SetHiddenResourceAmount(int amount) { _hiddenResourceAmount = amount; }

    bool _useFloorObject() const { return HasFloorObject(); }
    int _floorCount() const { return FullFloorCount(); }
    int _requiredFloorObjCount() const { return FloorObjectsRequired(); }

    void AddResource(ResourceBehaviour& object, Ref<Transform> origin, bool useAnimation, bool fixRotation,
                     bool addFirst, Callback callback) override;
    /// Takes a counted unit first, so that what is shown stays full while more is held than the limit.
    ResourceBehaviour* RemoveResourceByConfig(const ResourceConfig& resource, Ref<Transform> destination,
                                              bool useAnimation, bool fixRotation, Callback callback) override;
    void ClearResources(bool useAnimation, bool hideOnly) override;

private:
    int _hiddenResourceAmount = 0;
};

} // namespace Drune::ResourceSystem
