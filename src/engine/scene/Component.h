#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/WiredAction.h"

namespace Engine {

class CloneMap;

/// A behaviour or a look attached to a scene object. `Object()` is not yet valid in the constructor.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    /// The object as a UI element; throws when it is none.
    RectTransform& GetRect() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object.
    bool IsRunning() const { return _isRunning; }
    bool IsAwake() const { return _isAwake; }

    /// Runs the routine to its first wait. It goes on while the object is hidden, and ends with this component.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(GetLife(), std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(GetLife()); }

    /// A copy of this component on `target`, or null when it has not opted in through `Cloneable`.
    virtual Component* CloneOnto(SceneObject&) const { return nullptr; }
    /// Runs on a clone before it wakes, to point its references into the copied subtree.
    virtual void Rewire(const CloneMap&) {}

protected:
    enum Tick : std::uint8_t { PhysicsTick = 1, FrameTick = 2, LateTick = 4, AllTicks = 7 };

    Component(const Component& other) : Tracked(), _isEnabled(other._isEnabled) {}
    Component& operator=(const Component&) { return *this; }

    /// Lower numbers wake, start and get their frames earlier; equal ones go in creation order.
    virtual int ExecutionOrder() const { return 0; }

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Each of these three takes the component off its list, so that idle components cost nothing. Never call them.
    virtual void OnPhysicsStep() { _ignoredTicks |= PhysicsTick; }
    virtual void OnFrame() { _ignoredTicks |= FrameTick; }
    virtual void OnLateFrame() { _ignoredTicks |= LateTick; }
    /// Takes the component off the lists of those repeating callbacks until `ResumeTicks`: for one that has nothing
    /// to do until something happens to it, so that a crowd of idle ones costs nothing.
    void PauseTicks(Tick ticks) { _pausedTicks |= ticks; }
    /// Puts it back in its place in the order. Called during a walk of that list, it gets its first call in the next.
    void ResumeTicks(Tick ticks);
    /// Skips its calls on those lists while it keeps its place in them, so that a walk need not read it: for one that
    /// is called in every frame but acts only now and then. Unlike a resume, a wake before a walk reaches it gets the
    /// call in that walk.
    void DozeTicks(Tick ticks);
    void WakeTicks(Tick ticks);
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    // The flags that a walk reads before its call come first, beside the table of calls.
    std::uint8_t _ignoredTicks = 0;
    std::uint8_t _pausedTicks : 4 = 0;
    std::uint8_t _dozingTicks : 4 = 0;
    /// The lists that hold it, or that it waits to join.
    std::uint8_t _listedTicks = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
};

/// Destroys an object with its descendants, or one component, at the end of the frame in which `delay` seconds of game
/// time have passed. Nothing happens when it is gone already.
void Destroy(Ref<Transform> object, float delay = 0.f);
void DestroyComponent(Ref<Component> component, float delay = 0.f);

/// A click action or callback that calls the method for as long as its object lives.
template <class T, class Method, class... Args>
WiredAction Call(T& object, Method method, Args... args) {
    return WiredAction::To(object, method, args...);
}

} // namespace Engine
