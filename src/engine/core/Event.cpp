/*
 * Keeps an event's listeners in a shared list that can change while a raise walks it. Leaving only
 * sets `HasLeft`, which a raise checks before each call; the entries themselves go at a later copy
 * in `Add`, or with the whole list in `Clear`.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {
namespace {

/// The least size at which a list is copied again, so that a small one is not copied at every join.
constexpr std::size_t MinimumCopyAt = 8;

} // namespace

void EventBase::Add(std::shared_ptr<Listener> listener, const Tracked* owner, MethodKey method) {
    listener->Owner = owner ? owner->GetLife() : Life();
    listener->Method = method;
    // A use count above one means that a raise holds this list, and pushing into it could move its
    // elements under that loop.
    if (!_listeners || _listeners.use_count() > 1 || _listeners->size() >= _copyAt) {
        auto listeners = std::make_shared<Listeners>();
        if (_listeners)
            std::ranges::copy_if(*_listeners, std::back_inserter(*listeners), &Listener::IsListening);
        // With 3 listeners kept the limit is 8, with 20 it is 40.
        _copyAt = std::max<std::size_t>(MinimumCopyAt, 2 * listeners->size());
        _listeners = std::move(listeners);
    }
    _listeners->push_back(std::move(listener));
}

void EventBase::Remove(const Tracked* owner, MethodKey method) {
    if (_listeners && owner)
        for (const auto& listener : *_listeners)
            listener->HasLeft |= listener->Owner == owner->GetLife() && listener->Method == method;
}

void EventBase::Unsubscribe(const Tracked* owner) {
    if (_listeners && owner)
        for (const auto& listener : *_listeners)
            listener->HasLeft |= listener->Owner == owner->GetLife();
}

void EventBase::Clear() {
    if (const auto listeners = std::exchange(_listeners, nullptr))
        for (const auto& listener : *listeners)
            listener->HasLeft = true;
}

} // namespace Engine
