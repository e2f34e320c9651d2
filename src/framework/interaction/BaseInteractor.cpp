/*
 * Starts, shares and stops the interactions of one interactor. A start that passes the
 * compatibility and token checks either joins a running entry that accepts the subject or queues a
 * new one, which CheckQueue gives a runner and moves to the running list. Stopping removes the
 * subject from each matching entry and drops those left without subjects. Listeners are called in
 * the midst of this, so loops that raise events or drop entries work on copies.
 */
#include "framework/interaction/BaseInteractor.h"

#include "framework/behaviour/BTData.h"
#include "framework/interaction/BaseInteractable.h"

#include <algorithm>

namespace Drune::InteractionSystem {

InteractionConfig* BaseInteractor::InteractionEntry::interactionConfig() {
    if (!_interactionConfig)
        _interactionConfig = interactionConfigRef.GetAsset();
    return _interactionConfig;
}

BTData& BaseInteractor::InteractionEntry::Data() const {
    return *interactionTree->Data();
}

// The references are resolved once; changing them afterwards has no effect on compatibility.
const std::vector<InteractionConfig*>& BaseInteractor::AvailableInteractions() {
    if (!_availableInteractions) {
        _availableInteractions.emplace();
        for (const InteractionConfigRef& reference : AvailableInteractionsRefs)
            _availableInteractions->push_back(reference.GetAsset());
    }
    return *_availableInteractions;
}

/// A missing config names no kind, so it matches no missing one either.
bool BaseInteractor::IsCompatible(const InteractionConfig* config) {
    return config && std::ranges::find(AvailableInteractions(), config) != AvailableInteractions().end();
}

// One shared token is enough. An empty list admits nobody, and a null token matches nothing.
bool BaseInteractor::IsAuthorized(const std::vector<InteractionToken*>& allowedTokens) const {
    for (const InteractionToken* allowed : allowedTokens)
        for (const std::shared_ptr<InteractionAuthorization>& held : AuthorizationTokens)
            if (allowed && held->Valid() && held->token() == allowed)
                return true;
    return false;
}

void BaseInteractor::StartInteraction(BaseInteractable& interactable) {
    if (!IsEnabled())
        return;
    InteractionConfig* config = interactable.CompatibleInteraction();
    if (!IsCompatible(config) || !IsAuthorized(interactable.AuthorizedTokens()))
        return;
    const Ref<BaseInteractable> subject(interactable);
    // Joining needs the same config and the consent of the entry's data; the subject then shares
    // the tree already running, and no new runner is made.
    for (const Entry& entry : runningInteractions)
        if (entry->interactionConfig() == config && entry->Data().AllowsInteractable(subject)) {
            interactable.onInteractionStart.Raise(*this, config, entry->Data());
            entry->Data().AddInteractable(interactable);
            return;
        }
    auto entry = std::make_shared<InteractionEntry>();
    entry->SetInteractionConfig(config);
    entry->interactionTree = interactable.GetInteraction(*this);
    // The subject must be in the data before the queue is checked, because CheckQueue raises the
    // start event for the subjects it finds there.
    entry->Data().AddInteractable(interactable);
    queuedInteractions.push_back(entry);
    CheckQueue();
}

// Takes at most one entry per call, from the front.
void BaseInteractor::CheckQueue() {
    if (queuedInteractions.empty())
        return;
    const Entry entry = queuedInteractions.front();
    queuedInteractions.pop_front();
    BehaviourTreeRunner& runner = Object().Add<BehaviourTreeRunner>();
    runner.Setup(entry->interactionTree);
    entry->runner = runner;
    // The entry is listed as running before the start events, so a listener that stops the
    // interaction at once can find it.
    runningInteractions.push_back(entry);
    const std::shared_ptr<BTData> data = entry->interactionTree->Data();
    for (const Ref<BaseInteractable>& subject : std::vector(data->Subjects))
        if (subject)
            subject->onInteractionStart.Raise(*this, entry->interactionConfig(), *data);
}

void BaseInteractor::StopInteraction(BaseInteractable& interactable) {
    StopInteraction(Ref<BaseInteractable>(interactable), interactable.CompatibleInteraction());
}

// Takes a reference that may already be empty: the subject is still removed from the data, but no
// stop event is raised on it.
void BaseInteractor::StopInteraction(const Ref<BaseInteractable>& interactable, const InteractionConfig* config) {
    std::vector<Entry> matching;
    for (const Entry& entry : runningInteractions)
        if (entry->interactionConfig() == config && entry->Data().AllowsInteractable(interactable))
            matching.push_back(entry);
    // Dropping an entry erases it from the running list, so the matches are gathered first and
    // walked separately.
    for (const Entry& entry : matching) {
        // Holding the data here keeps it alive through the listeners, even if the entry is dropped
        // meanwhile.
        const std::shared_ptr<BTData> data = entry->interactionTree->Data();
        data->RemoveInteractable(interactable, true);
        if (interactable)
            interactable->onInteractionStop.Raise(*this, entry->interactionConfig(), *data);
        if (data->Subjects.empty())
            DropEntry(entry);
    }
    CheckQueue();
}

/// The runner is switched off at once, since its destruction waits for the end of the frame and its tree is done.
void BaseInteractor::DropEntry(const Entry& entry) {
    if (entry->runner) {
        entry->runner->SetEnabled(false);
        DestroyComponent(entry->runner);
    }
    // The entry passed in must not be an element of this list, since erasing shifts the elements
    // while they are compared with it. Callers pass one from their own copy.
    std::erase(runningInteractions, entry);
}

void BaseInteractor::StopAllInteractions() {
    StartRoutine(StopAllAtEndOfFrame());
}

/// Every entry goes, also one that its subjects already left through their `Interrupted` event: kept, it would take in
/// the next interactable of its kind with its runner switched off.
Routine BaseInteractor::StopAllAtEndOfFrame() {
    co_await EndOfFrame();
    for (const Entry& entry : std::vector(runningInteractions)) {
        if (entry->runner)
            entry->runner->SetEnabled(false);
        const std::shared_ptr<BTData> data = entry->interactionTree->Data();
        data->Dispose();
        // Each stop removes a subject from the data, so the loop needs its own list.
        for (const Ref<BaseInteractable>& subject : std::vector(data->Subjects))
            StopInteraction(subject, entry->interactionConfig());
        // StopInteraction has already dropped the entry if its last subject left there.
        if (std::ranges::find(runningInteractions, entry) != runningInteractions.end())
            DropEntry(entry);
    }
}

// An authorization already held is not added twice, but the restart happens either way; revoking
// restarts only if something was removed.
void BaseInteractor::Authorize(std::shared_ptr<InteractionAuthorization> authorization) {
    if (std::ranges::find(AuthorizationTokens, authorization) == AuthorizationTokens.end())
        AuthorizationTokens.push_back(std::move(authorization));
    RestartInteractions();
}

void BaseInteractor::RevokeAuthorization(const std::shared_ptr<InteractionAuthorization>& authorization) {
    if (std::erase(AuthorizationTokens, authorization) > 0)
        RestartInteractions();
}

void BaseInteractor::RevokeAllAuthorizations() {
    if (AuthorizationTokens.empty())
        return;
    AuthorizationTokens.clear();
    RestartInteractions();
}

} // namespace Drune::InteractionSystem
