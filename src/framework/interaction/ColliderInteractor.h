#pragma once

#include "engine/physics/ColliderBase.h"
#include "engine/physics/TriggerHandler.h"
#include "framework/interaction/BaseInteractor.h"

namespace Drune::InteractionSystem {

/// The interactor of a character: it interacts with whatever its trigger touches, for as long as the contact lasts.
/// It needs a trigger collider on its own object.
class ColliderInteractor : public BaseInteractor, public TriggerHandler {
public:
    /// Whether a touching collider was seen in the current physics step.
    struct FooBool {
        bool state = false;
        void SetState(bool value) { state = value; }
    };

    /// Started with, and still touching. The kind is kept so that one that is destroyed can still be stopped.
    struct ActiveInteractable {
        Ref<BaseInteractable> interactable;
        InteractionConfig* config = nullptr;
    };

    std::vector<ActiveInteractable> _activeInteractables;
    std::vector<ActiveInteractable> _clearBuffer;
    std::vector<std::pair<Ref<ColliderBase>, FooBool>> _colliderBuffer;
    std::vector<Ref<ColliderBase>> _colliderClearBuffer;

    /// Starts an interaction with every interactable on the collider's object and below it; false when there is none.
    bool TriggerEnter(ColliderBase& collider);
    void TriggerExit(ColliderBase& collider);
    /// Ends every contact by switching the own collider off for two physics steps; they begin again under the new
    /// authorizations.
    void RestartInteractions() override;

    void OnTriggerEnter(ColliderBase& other) override { Touch(other); }
    void OnTriggerStay(ColliderBase& other) override { Touch(other); }

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Touch(ColliderBase& other) { StartRoutine(SeeAfterPhysicsStep(Ref<ColliderBase>(other))); }
    Routine SeeAfterPhysicsStep(Ref<ColliderBase> collider);
    Routine EnableAfter(Ref<ColliderBase> collider, float seconds);
    ColliderBase* OwnTrigger() const;
    FooBool* FindBuffered(const ColliderBase& collider);
    void Forget(const Ref<BaseInteractable>& interactable);
};

} // namespace Drune::InteractionSystem
