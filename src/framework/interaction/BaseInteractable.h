#pragma once

#include "engine/scene/Component.h"
#include "framework/behaviour/InteractionBehaviourTree.h"
#include "framework/interaction/InteractionConfig.h"

#include <map>
#include <optional>

namespace Drune::BehaviourTree {
class BTData;
}

namespace Drune::InteractionSystem {
using BehaviourTree::BTData;
using BehaviourTree::InteractionBehaviourTree;

class BaseInteractable;
class BaseInteractor;

/// An event of an interactable that its tree's nodes raise by key, for designers to bind.
struct InteractionEvent {
    /// A label for designers.
    std::string name;
    std::string key;
    Event<BaseInteractable&, BTData&> interactionEvent;
};

/// A thing in the scene that offers one kind of interaction, carries the tree template that performs it, and admits
/// the interactors that hold one of its tokens.
class BaseInteractable : public Component {
public:
    using InteractionCallback = Event<BaseInteractor&, InteractionConfig*, BTData&>;

    /// Every interaction that has this as a subject drops it at the end of its current tick.
    Event<BaseInteractable&> Interrupted;
    InteractionConfigRef CompatibleInteractionRef;
    std::shared_ptr<const InteractionBehaviourTree> Interaction;
    std::vector<InteractionTokenRef> AuthorizedTokenRefs;
    /// Keys are unique; of two with the same key the first is used.
    std::vector<InteractionEvent> _events;
    InteractionCallback onInteractionStart;
    InteractionCallback onInteractionStop;

    /// Loaded from the reference when not set.
    InteractionConfig* CompatibleInteraction();
    void SetCompatibleInteraction(InteractionConfig* config) { _compatibleInteraction = config; }
    /// Loaded once, on first use; later changes of the references are not seen.
    const std::vector<InteractionToken*>& AuthorizedTokens();
    /// From key to the index in `_events`, built once on first use.
    const std::map<std::string, std::size_t>& EventMap();

    virtual std::shared_ptr<BTData> CreateBTData(BaseInteractor& interactor);
    /// A clone of the tree template, bound to fresh data for the interactor.
    virtual std::shared_ptr<InteractionBehaviourTree> GetInteraction(BaseInteractor& interactor);
    virtual void InterruptInteractions() { Interrupted.Raise(*this); }

    /// An unregistered key does nothing.
    void TriggerInteractionEvent(const std::string& key, BTData& data);
    void AddEventListener(const std::string& key, const Tracked* owner,
                          std::function<void(BaseInteractable&, BTData&)> listener);
    /// Removes the owner's listeners of that key.
    void RemoveEventListener(const std::string& key, const Tracked* owner);

private:
    InteractionEvent* FindEvent(const std::string& key);

    InteractionConfig* _compatibleInteraction = nullptr;
    std::optional<std::vector<InteractionToken*>> _authorizedTokens;
    std::optional<std::map<std::string, std::size_t>> _eventMap;
};

} // namespace Drune::InteractionSystem
