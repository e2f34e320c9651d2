#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::Add(std::shared_ptr<Listener> listener, const Tracked* owner, MethodKey method) {
    listener->Owner = owner ? owner->GetLife() : Life();
    listener->Method = method;
    auto listeners = std::make_shared<Listeners>();
    if (_listeners)
        std::ranges::copy_if(*_listeners, std::back_inserter(*listeners), &Listener::IsListening);
    listeners->push_back(std::move(listener));
    _listeners = std::move(listeners);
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
