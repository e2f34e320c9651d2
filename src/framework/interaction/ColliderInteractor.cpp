/*
 * Turns physics contacts into interactions that last as long as the contact does. Each enter or
 * stay starts a routine that waits for the step to end, then marks a known collider as seen, or
 * starts interactions with the interactables on and below a new one's object. The next
 * OnPhysicsStep lets go of buffered colliders that were left unmarked, and clears the marks of the
 * rest. OnFrame stops interactions whose interactable was destroyed or made inactive.
 */
#include "framework/interaction/ColliderInteractor.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/behaviour/BTData.h"
#include "framework/interaction/BaseInteractable.h"

#include <algorithm>

namespace Drune::InteractionSystem {

using BehaviourTree::SameObject;

/// Contacts come during the step; the collider is looked at once the step, and with it every contact, is over.
Routine ColliderInteractor::SeeAfterPhysicsStep(Ref<ColliderBase> collider) {
    co_await AfterPhysicsStep();
    // Destroyed meanwhile, when the step came only in a later frame.
    if (!collider)
        co_return;
    // A collider without interactables is not buffered, so it is searched again at its next
    // contact.
    if (FooBool* seen = FindBuffered(*collider))
        seen->SetState(true);
    else if (TriggerEnter(*collider))
        _colliderBuffer.emplace_back(collider, FooBool{true});
}

// The result points into the buffer itself, so it holds only until an entry is added or erased.
ColliderInteractor::FooBool* ColliderInteractor::FindBuffered(const ColliderBase& collider) {
    for (auto& [buffered, seen] : _colliderBuffer)
        if (buffered.Get() == &collider)
            return &seen;
    return nullptr;
}

bool ColliderInteractor::TriggerEnter(ColliderBase& collider) {
    const std::vector<BaseInteractable*> found = collider.Object().GetAllInChildren<BaseInteractable>();
    for (BaseInteractable* interactable : found) {
        const Ref<BaseInteractable> handle(interactable);
        if (std::ranges::none_of(_activeInteractables, [&](const ActiveInteractable& active) {
                return SameObject(active.interactable, handle);
            }))
            _activeInteractables.push_back({handle, interactable->CompatibleInteraction()});
        StartInteraction(*interactable);
    }
    // True makes the caller buffer the collider, without which its exit would not be noticed.
    return !found.empty();
}

void ColliderInteractor::TriggerExit(ColliderBase& collider) {
    for (BaseInteractable* interactable : collider.Object().GetAllInChildren<BaseInteractable>()) {
        // Forgotten before it is stopped, so that OnFrame does not find it and stop it again.
        Forget(Ref<BaseInteractable>(interactable));
        StopInteraction(*interactable);
    }
}

void ColliderInteractor::Forget(const Ref<BaseInteractable>& interactable) {
    std::erase_if(_activeInteractables,
                  [&](const ActiveInteractable& active) { return SameObject(active.interactable, interactable); });
}

/// Before the step's contacts: what was not seen in the last step has left.
void ColliderInteractor::OnPhysicsStep() {
    // Those that left are gathered first, because erasing them while walking the buffer would
    // invalidate the loop.
    _colliderClearBuffer.clear();
    for (const auto& [collider, seen] : _colliderBuffer)
        if (!seen.state)
            _colliderClearBuffer.push_back(collider);
    for (const Ref<ColliderBase>& collider : _colliderClearBuffer) {
        std::erase_if(_colliderBuffer, [&](const auto& buffered) { return SameObject(buffered.first, collider); });
        if (collider)
            TriggerExit(*collider);
    }
    // A contact in the coming step must set the mark again, or the collider leaves at the next
    // call.
    for (auto& [collider, seen] : _colliderBuffer)
        seen.SetState(false);
}

/// Interactables that were destroyed or hidden while touched send no exit.
void ColliderInteractor::OnFrame() {
    // The copies keep the kind, since Forget removes the entry and a destroyed interactable cannot
    // be asked for it.
    _clearBuffer.clear();
    for (const ActiveInteractable& active : _activeInteractables)
        if (!active.interactable || !active.interactable->Object().IsActive())
            _clearBuffer.push_back(active);
    for (const ActiveInteractable& gone : _clearBuffer) {
        Forget(gone.interactable);
        StopInteraction(gone.interactable, gone.config);
    }
}

void ColliderInteractor::RestartInteractions() {
    ColliderBase* own = OwnTrigger();
    if (!own)
        return;
    own->SetEnabled(false);
    // The first step without contacts leaves the marks cleared, and the next one finds them still
    // cleared and ends the contacts.
    StartRoutine(EnableAfter(Ref<ColliderBase>(own), 2.f * Time::PhysicsStep));
}

/// The trigger on the own object, or its first collider when none is a trigger.
ColliderBase* ColliderInteractor::OwnTrigger() const {
    ColliderBase* first = nullptr;
    for (const auto& component : Object().Components())
        if (auto* collider = dynamic_cast<ColliderBase*>(component.get())) {
            if (collider->IsTrigger)
                return collider;
            first = first ? first : collider;
        }
    return first;
}

Routine ColliderInteractor::EnableAfter(Ref<ColliderBase> collider, float seconds) {
    co_await Seconds(seconds);
    if (collider)
        collider->SetEnabled(true);
}

} // namespace Drune::InteractionSystem
