#pragma once

namespace Engine {

class ColliderBase;

/// A component implements this to hear of the contacts of the colliders on its object: a trigger's with whatever
/// touches it, and any collider's with the triggers that it touches. They come in the physics step, after its
/// callbacks.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(ColliderBase& /*other*/) {}
    /// Every later step of the contact, the one of the enter excepted.
    virtual void OnTriggerStay(ColliderBase& /*other*/) {}
    /// Not when either collider is switched off or destroyed.
    virtual void OnTriggerExit(ColliderBase& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

} // namespace Engine
