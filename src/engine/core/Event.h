#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// The bookkeeping that all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    /// Listeners belong to one event: a copy starts without any, and assignment keeps its own.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    /// Removes every listener of that owner.
    void Unsubscribe(const Tracked* owner);
    void Clear();

protected:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        virtual ~Listener() = default;
        bool IsListening() const { return !HasLeft && (!Owner.IsSet() || Owner.IsAlive()); }

        Life Owner;
        MethodKey Method{};
        bool HasLeft = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    void Add(std::shared_ptr<Listener> listener, const Tracked* owner, MethodKey method);
    void Remove(const Tracked* owner, MethodKey method);

    /// Replaced rather than changed while a raise holds it as its snapshot. Listeners that stopped listening are let
    /// go when it is copied, which it also is once it has grown to twice what it held after the last copy, so that a
    /// listener joining a crowd's event need not look at every other.
    std::shared_ptr<Listeners> _listeners;
    std::size_t _copyAt = 0;
};

/// A multicast callback. It is raised over a snapshot, skips listeners that left meanwhile, and drops a listener when
/// its owner dies.
template <class... Args>
class Event : public EventBase {
public:
    /// A listener with a null owner stays until the event is cleared.
    void Subscribe(const Tracked* owner, std::function<void(Args...)> callback) {
        Listen(owner, std::move(callback), {});
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Listen(
            owner, [owner, method](Args... args) { (owner->*method)(args...); }, KeyOf(method));
    }

    using EventBase::Unsubscribe;

    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        if (const auto snapshot = _listeners)
            for (const auto& listener : *snapshot)
                if (listener->IsListening())
                    static_cast<TypedListener&>(*listener).Callback(args...);
    }

private:
    struct TypedListener : Listener {
        std::function<void(Args...)> Callback;
    };

    void Listen(const Tracked* owner, std::function<void(Args...)> callback, MethodKey method) {
        auto* listener = new TypedListener;
        listener->Callback = std::move(callback);
        Add(std::shared_ptr<Listener>(static_cast<Listener*>(listener)), owner, method);
    }
};

} // namespace Engine
