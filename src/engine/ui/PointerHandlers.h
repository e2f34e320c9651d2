#pragma once

#include "engine/core/Input.h"

namespace Engine {

/// Positions are in pixels.
struct PointerEvent {
    Vec2 Position{0.f};
    Vec2 PressPosition{0.f};
    /// The travel since the last frame.
    Vec2 Delta{0.f};
    /// Only the left one drags.
    Input::PointerButton Button = Input::PointerButton::Left;
};

// A component implements these to hear of the pointer. An event starts at the element that took the press, or where no
// element took it at the object of the collider under it, and rises to the first object with a running handler of its
// kind; from a collider it rises no further than the UI.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: on release, wherever that is, or when another object's drag takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up when the release was over the same object and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Lets a drag that sets off in this direction rise to a handler that has more use for it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Engine
