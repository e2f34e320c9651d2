/*
 * Keeps an interaction's subjects in step with their interrupt events. An interrupted subject is
 * unsubscribed at once but merely marked, and it leaves the list when the tree's tick ends, so
 * nodes working through `Subjects` do not lose entries under their hands.
 */
#include "framework/behaviour/BTData.h"

#include "framework/interaction/BaseInteractable.h"

#include <algorithm>

namespace Drune::BehaviourTree {

bool BTData::AddInteractable(BaseInteractable& interactable) {
    const Ref<BaseInteractable> subject(interactable);
    // A subject marked for removal still counts as listed, so adding it again before the tick ends
    // returns false.
    if (HasSubject(subject))
        return false;
    interactable.Interrupted.Subscribe(this, &BTData::OnInteractableInterrupted);
    Subjects.push_back(subject);
    return true;
}

void BTData::RemoveInteractable(const Ref<BaseInteractable>& interactable, bool immediate) {
    // A destroyed subject tests false and has no event left to unsubscribe from, yet its handle
    // still matches by life below.
    if (interactable)
        interactable->Interrupted.Unsubscribe(this, &BTData::OnInteractableInterrupted);
    if (immediate)
        std::erase_if(Subjects,
                      [&](const Ref<BaseInteractable>& subject) { return SameObject(subject, interactable); });
    else if (std::ranges::none_of(_removedSubjects,
                                  [&](const auto& marked) { return SameObject(marked, interactable); }))
        _removedSubjects.push_back(interactable);
}

void BTData::OnInteractableInterrupted(BaseInteractable& interactable) {
    RemoveInteractable(Ref<BaseInteractable>(interactable), false);
}

void BTData::ClearRemovedSubjects() {
    for (const Ref<BaseInteractable>& marked : _removedSubjects)
        std::erase_if(Subjects, [&](const Ref<BaseInteractable>& subject) { return SameObject(subject, marked); });
    _removedSubjects.clear();
}

void BTData::Dispose() {
    for (const Ref<BaseInteractable>& subject : Subjects)
        if (subject)
            subject->Interrupted.Unsubscribe(this, &BTData::OnInteractableInterrupted);
}

bool BTData::HasSubject(const Ref<BaseInteractable>& interactable) const {
    return std::ranges::any_of(Subjects, [&](const auto& subject) { return SameObject(subject, interactable); });
}

} // namespace Drune::BehaviourTree
