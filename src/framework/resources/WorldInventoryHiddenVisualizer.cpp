/*
 * Shows only units on the move. An incoming unit gets an entry that lives as long as its arrival
 * needs it, lands through the base class's Place and then fades; an outgoing unit is taken fresh
 * from the pool at the view's position. Since neither is listed, the added and removed events
 * carry -1 instead of a count.
 */
#include "framework/resources/WorldInventoryHiddenVisualizer.h"

#include "framework/resources/ResourceBehaviourPool.h"

namespace Drune::ResourceSystem {

Transform& WorldInventoryHiddenVisualizer::ReserveNextResourceDestination() {
    const std::size_t next = std::size_t(ResourceCount());
    if (next < _resourceSlots.size() && _resourceSlots[next])
        return *_resourceSlots[next];
    return _resourceMoveTo ? *_resourceMoveTo : Object();
}

void WorldInventoryHiddenVisualizer::AddResource(ResourceBehaviour& object, Ref<Transform> origin, bool useAnimation,
                                                 bool fixRotation, bool /*addFirst*/, Callback callback) {
    Transform& target = ReserveNextResourceDestination();
    // The unit is never listed: it only passes through.
    auto unit = std::make_shared<ResourceEntry>(ResourceEntry{object.Config, Ref(object), false});
    object.Object().SetParent(Ref<Transform>(&target), true);
    // Without animation the arrival happens inside this call, so the fade starts and the arrival
    // event goes out before the owner is set and the added event is sent.
    Place(unit, origin, target, useAnimation, fixRotation, std::move(callback));
    object.OwnerVisualizer = Ref<WorldInventoryVisualizer>(*this);
    DispatchResourceAddedEvent(&object, -1.f);
}

void WorldInventoryHiddenVisualizer::OnResourceAddAnimFinishedInternal(ResourceEntry& unit, Ref<Transform>) {
    if (ResourceBehaviour* object = unit.ResourceObject.Get())
        object->Fade(0.f, _fadeDuration, _fadeEase);
}

ResourceBehaviour* WorldInventoryHiddenVisualizer::RemoveResourceByConfig(const ResourceConfig& resource,
                                                                          Ref<Transform> destination, bool useAnimation,
                                                                          bool fixRotation, Callback callback) {
    // With nowhere to fly no unit is made, but listeners still get both events, with a null
    // object, in the usual order.
    if (!destination) {
        DispatchResourceRemovedEvent(nullptr, -1.f);
        DispatchResourceRemoveAnimFinishedEvent(nullptr);
        return nullptr;
    }
    ResourceBehaviour& object = ResourceBehaviourPool::GetItem(resource);
    object.Object().SetPosition(Object().Position());
    object.Object().SetParent(nullptr, true);
    if (useAnimation) {
        const Ref<ResourceBehaviour> held(object);
        const Ref<WorldInventoryVisualizer> self(this);
        const auto left = [held, self, callback] {
            if (callback)
                callback();
            if (self)
                self->DispatchResourceRemoveAnimFinishedEvent(held.Get());
        };
        Fly(Ref<Transform>(&object.Object()), Ref<Transform>(&Object()), destination, fixRotation, left);
    }
    // The unit leaves this view's ownership even while its flight runs. SendResourceTo relies on
    // that: it takes the unit without animation and the receiver becomes the owner.
    object.OwnerVisualizer = {};
    DispatchResourceRemovedEvent(&object, -1.f);
    return &object;
}

bool WorldInventoryHiddenVisualizer::SendResourceTo(const ResourceConfig& resource, WorldInventoryVisualizer& view,
                                                    bool useAnimation, bool fixRotation, bool addFirst,
                                                    Callback callback) {
    // The receiver's count is the one that matters, because its own ResourceAnimation runs the
    // flight. At a limit of 3 with 3 in the air, nothing is taken and the callback does not run.
    if (_activeTransferLimit > 0 && view.ActiveTransferCount() >= _activeTransferLimit)
        return true;
    return WorldInventoryVisualizer::SendResourceTo(resource, view, useAnimation, fixRotation, addFirst,
                                                    std::move(callback));
}

} // namespace Drune::ResourceSystem
