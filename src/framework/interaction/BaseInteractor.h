#pragma once

#include "engine/scene/Component.h"
#include "framework/behaviour/BehaviourTreeRunner.h"
#include "framework/interaction/InteractionConfig.h"

#include <deque>
#include <optional>

namespace Drune::BehaviourTree {
class BTData;
}

namespace Drune::InteractionSystem {
using BehaviourTree::BehaviourTreeRunner;
using BehaviourTree::BTData;
using BehaviourTree::InteractionBehaviourTree;

class BaseInteractable;

/// An actor that performs interactions: it lists the kinds it can perform, holds authorization tokens, and runs each
/// interaction as a cloned tree on a runner of its own object, shared by the interactables of the same kind.
class BaseInteractor : public Component {
public:
    struct InteractionEntry {
        InteractionConfigRef interactionConfigRef;
        /// The running clone.
        std::shared_ptr<InteractionBehaviourTree> interactionTree;
        Ref<BehaviourTreeRunner> runner;
        InteractionConfig* _interactionConfig = nullptr;

        /// Loaded from the reference when not set.
        InteractionConfig* interactionConfig();
        void SetInteractionConfig(InteractionConfig* config) { _interactionConfig = config; }
        BTData& Data() const;
    };
    using Entry = std::shared_ptr<InteractionEntry>;

    std::deque<Entry> queuedInteractions;
    std::vector<Entry> runningInteractions;
    std::vector<std::shared_ptr<InteractionAuthorization>> AuthorizationTokens;
    std::vector<InteractionConfigRef> AvailableInteractionsRefs;

    /// Built once, on first use.
    const std::vector<InteractionConfig*>& AvailableInteractions();
    bool IsCompatible(const InteractionConfig* config);
    /// Whether one of the allowed tokens is held by a valid authorization. No allowed tokens admit nobody.
    bool IsAuthorized(const std::vector<InteractionToken*>& allowedTokens) const;

    /// Joins a running interaction of the interactable's kind, or starts a new one.
    void StartInteraction(BaseInteractable& interactable);
    void StopInteraction(BaseInteractable& interactable);
    /// At the end of the frame, stops every running interaction and drops its entry.
    void StopAllInteractions();

    void Authorize(std::shared_ptr<InteractionAuthorization> authorization);
    void RevokeAuthorization(const std::shared_ptr<InteractionAuthorization>& authorization);
    void RevokeAllAuthorizations();

    /// Starts at most one queued interaction.
    virtual void CheckQueue();
    /// Lets the interactions begin again under changed authorizations; here it does nothing.
    virtual void RestartInteractions() {}

protected:
    /// Also for an interactable that is gone, whose kind the caller remembers.
    void StopInteraction(const Ref<BaseInteractable>& interactable, const InteractionConfig* config);

private:
    Routine StopAllAtEndOfFrame();
    void DropEntry(const Entry& entry);

    std::optional<std::vector<InteractionConfig*>> _availableInteractions;
};

} // namespace Drune::InteractionSystem
