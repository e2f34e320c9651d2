#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <array>

namespace Engine {

/// The object's running components that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (object)
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsRunning())
                handlers.emplace_back(handler);
    return handlers;
}

/// The first object from `start` upwards that has a running `Handler`, or null.
template <class Handler>
SceneObject* ObjectHandling(SceneObject* start) {
    while (start && HandlersOn<Handler>(start).empty())
        start = start->Parent();
    return start;
}

/// Turns the pointer's state into the events of the UI's handlers, once a frame.
class PointerRouter {
public:
    void Route();

private:
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void RouteOtherButtons();
    void Scroll() const;

    PointerEvent _event;
    /// The element that took the press, until a drag begins.
    Ref<SceneObject> _element;
    Ref<SceneObject> _pressed;
    std::vector<Ref<PressHandler>> _pressHandlers;
    std::vector<Ref<DragHandler>> _dragHandlers;
    /// What the right and the middle button pressed.
    std::array<Ref<SceneObject>, 2> _otherPressed;
};

} // namespace Engine
