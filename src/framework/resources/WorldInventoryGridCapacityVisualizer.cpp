/*
 * Keeps a grid pile at a visible limit and holds what exceeds it as a bare number. Adding fills
 * the grid before the number grows, and removing drains the number before the grid shrinks.
 */
#include "framework/resources/WorldInventoryGridCapacityVisualizer.h"

namespace Drune::ResourceSystem {

void WorldInventoryGridCapacityVisualizer::AddResource(ResourceBehaviour& object, Ref<Transform> origin,
                                                       bool useAnimation, bool fixRotation, bool addFirst,
                                                       Callback callback) {
    // With a limit of 90, a unit that arrives at 89 listed is shown and one that arrives at 90 is
    // only counted.
    if (_capacityBeforeHidden > float(ResourceCount())) {
        GridStackVisualizer::AddResource(object, origin, useAnimation, fixRotation, addFirst, std::move(callback));
        return;
    }
    ++_hiddenResourceAmount;
    // A counted unit needs no object of its own.
    object.Release();
}

ResourceBehaviour* WorldInventoryGridCapacityVisualizer::RemoveResourceByConfig(const ResourceConfig& resource,
                                                                                Ref<Transform> destination,
                                                                                bool useAnimation, bool fixRotation,
                                                                                Callback callback) {
    // The number does not record resources, so a listed unit of the same resource must exist
    // before one is taken from it.
    if (_hiddenResourceAmount > 0 && NewestOf(resource)) {
        --_hiddenResourceAmount;
        return nullptr;
    }
    return GridStackVisualizer::RemoveResourceByConfig(resource, destination, useAnimation, fixRotation,
                                                       std::move(callback));
}

void WorldInventoryGridCapacityVisualizer::ClearResources(bool useAnimation, bool hideOnly) {
    _hiddenResourceAmount = 0;
    GridStackVisualizer::ClearResources(useAnimation, hideOnly);
}

} // namespace Drune::ResourceSystem
