#pragma once

#include "engine/core/Event.h"

#include <concepts>

namespace Engine {

class CloneMap;
class WiredAction;

template <class Function>
concept PlainCallback = std::invocable<Function&> && !std::same_as<std::decay_t<Function>, WiredAction>;

/// What a scene wires to a control: a method of a component or object, called for as long as that lives, or a plain
/// function. Cloning a subtree aims a method of something inside it at the copy, and at nothing when that did not opt
/// in to cloning, so that a copy never acts on its original; a plain function is copied as it stands.
class WiredAction {
public:
    WiredAction() = default;
    /// Keeps the aim of an action that `Call` made.
    WiredAction(Action action);
    template <PlainCallback Function>
    WiredAction(Function function) : WiredAction(Action(std::move(function))) {}

    template <class T, class Method, class... Args>
    static WiredAction To(T& object, Method method, Args... args) {
        WiredAction action;
        action._target = Ref<Tracked>(&dynamic_cast<Tracked&>(object));
        action._call = [method, args...](Tracked& target) {
            if (T* aimed = dynamic_cast<T*>(&target))
                (aimed->*method)(args...);
        };
        return action;
    }

    explicit operator bool() const { return _call || _plain; }
    void operator()() const;
    void Rewire(const CloneMap& map);

private:
    Ref<Tracked> _target;
    std::function<void(Tracked&)> _call;
    Action _plain;
};

} // namespace Engine
