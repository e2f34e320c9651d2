#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls the components' callbacks in the order that the engine promises. Game code has no need of it.
class Lifecycle {
public:
    static void OnAdded(Component& component);
    /// Wakes, enables or disables the components, whichever their objects and switches now ask for.
    static void Refresh(std::vector<Ref<Component>> components);
    static void Build(const std::function<void()>& build);

    static void RunStarts();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();
    /// Puts a started component back on the lists that it has resumed and no longer holds.
    static void Relist(Component& component);
    /// Tells the lists that hold the component which of them it dozes on.
    static void SetDozing(Component& component);
    /// Takes a component that is being deleted off the lists that still hold it.
    static void OnDeleted(Component& component);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void RequestDestruction(Ref<Tracked> victim, float delay);
    /// Whether the component, its object or one of its parents is to be destroyed at the end of this frame.
    static bool IsDoomed(const Component& component);
    static void RunDestruction();
    static void DestroyChildrenNow(SceneObject& root);

private:
    class TickList;

    static bool GoesBefore(const Component& left, const Component& right);
    static void Sort(std::vector<Ref<Component>>& components);
    static void Wake(Component& component);
    static void SyncRunning(Component& component);
    static void Unlist(Component& component, bool canTellPlace);
    static void Start(Component& component);
    static void NotifyAwake(const std::function<void(Component&)>& notify);
    /// Whether any of them had not been retired before.
    static bool Retire(std::vector<Component*> components);
    static void RetireTree(SceneObject& object);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    static TickList _physicsTicks, _frameTicks, _lateTicks;
};

} // namespace Engine
