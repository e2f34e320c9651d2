/*
 * Gives an interactor what it needs to begin an interaction: the config, the accepted tokens and a
 * tree of its own. Assets and the key index are fetched on first use and then kept. Triggering,
 * adding and removing listeners all go through FindEvent, so they agree on which event a key
 * means.
 */
#include "framework/interaction/BaseInteractable.h"

#include "framework/behaviour/BTData.h"
#include "framework/interaction/BaseInteractor.h"

namespace Drune::InteractionSystem {

InteractionConfig* BaseInteractable::CompatibleInteraction() {
    if (!_compatibleInteraction)
        _compatibleInteraction = CompatibleInteractionRef.GetAsset();
    return _compatibleInteraction;
}

const std::vector<InteractionToken*>& BaseInteractable::AuthorizedTokens() {
    if (!_authorizedTokens) {
        _authorizedTokens.emplace();
        for (const InteractionTokenRef& reference : AuthorizedTokenRefs)
            _authorizedTokens->push_back(reference.GetAsset());
    }
    return *_authorizedTokens;
}

const std::map<std::string, std::size_t>& BaseInteractable::EventMap() {
    if (!_eventMap) {
        _eventMap.emplace();
        // Inserting with emplace leaves an existing key alone, which is why the first of two equal
        // keys counts.
        for (std::size_t i = 0; i < _events.size(); ++i)
            _eventMap->emplace(_events[i].key, i);
    }
    return *_eventMap;
}

std::shared_ptr<BTData> BaseInteractable::CreateBTData(BaseInteractor& interactor) {
    return std::make_shared<BTData>(Ref<BaseInteractor>(interactor));
}

// Cloning keeps one interactor's run from changing the template. Without a template an empty tree
// is bound, so the caller still gets one with data.
std::shared_ptr<InteractionBehaviourTree> BaseInteractable::GetInteraction(BaseInteractor& interactor) {
    std::shared_ptr<InteractionBehaviourTree> tree =
        Interaction ? Interaction->Clone() : std::make_shared<InteractionBehaviourTree>();
    tree->Bind(CreateBTData(interactor));
    return tree;
}

InteractionEvent* BaseInteractable::FindEvent(const std::string& key) {
    const auto found = EventMap().find(key);
    // The list is public and may have shrunk since the index was built, so the stored position is
    // checked again.
    return found == EventMap().end() || found->second >= _events.size() ? nullptr : &_events[found->second];
}

void BaseInteractable::TriggerInteractionEvent(const std::string& key, BTData& data) {
    if (InteractionEvent* event = FindEvent(key))
        event->interactionEvent.Raise(*this, data);
}

void BaseInteractable::AddEventListener(const std::string& key, const Tracked* owner,
                                        std::function<void(BaseInteractable&, BTData&)> listener) {
    if (InteractionEvent* event = FindEvent(key))
        event->interactionEvent.Subscribe(owner, std::move(listener));
}

void BaseInteractable::RemoveEventListener(const std::string& key, const Tracked* owner) {
    if (InteractionEvent* event = FindEvent(key))
        event->interactionEvent.Unsubscribe(owner);
}

} // namespace Drune::InteractionSystem
