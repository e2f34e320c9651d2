#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace Drune::InteractionSystem {
class BaseInteractable;
class BaseInteractor;
} // namespace Drune::InteractionSystem

namespace Drune::BehaviourTree {
using namespace Engine;
using InteractionSystem::BaseInteractable;
using InteractionSystem::BaseInteractor;

/// The blackboard of one running interaction: who runs it, the interactables it works on, and the values its nodes
/// share. It owns its subscriptions to the subjects' `Interrupted` events.
class BTData : public Tracked {
public:
    Ref<BaseInteractor> Interactor;
    /// In the order they joined. A subject stays listed after it is destroyed, until it is removed.
    std::vector<Ref<BaseInteractable>> Subjects;
    std::map<std::string, std::any> Blackboard;
    /// Leave `Subjects` at the end of the current tick.
    std::vector<Ref<BaseInteractable>> _removedSubjects;
    Vec3 moveToPosition{0.f};
    Ref<Transform> moveToTransform;

    explicit BTData(Ref<BaseInteractor> interactor) : Interactor(std::move(interactor)) {}
    ~BTData() override = default;

    /// False when it is a subject already.
    virtual bool AddInteractable(BaseInteractable& interactable);
    /// Without `immediate` the subject leaves at the end of the current tick. Takes a destroyed subject too.
    virtual void RemoveInteractable(const Ref<BaseInteractable>& interactable, bool immediate);
    /// Ends the subscriptions; the subjects stay listed.
    virtual void Dispose();
    virtual bool AllowsInteractable(const Ref<BaseInteractable>& /*interactable*/) { return true; }
    virtual void ClearRemovedSubjects();
    void OnInteractableInterrupted(BaseInteractable& interactable);

    bool HasSubject(const Ref<BaseInteractable>& interactable) const;

    /// The blackboard value under the key when it holds a `T`, else null.
    template <class T>
    T* Read(const std::string& key) {
        const auto found = Blackboard.find(key);
        return found == Blackboard.end() ? nullptr : std::any_cast<T>(&found->second);
    }
};

/// Whether two handles name the same object, even after it is gone.
template <class T>
bool SameObject(const Ref<T>& left, const Ref<T>& right) {
    return left.GetLife() == right.GetLife();
}

} // namespace Drune::BehaviourTree
