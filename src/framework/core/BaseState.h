#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

template <class T>
class StateManager;

/// One state of a `StateManager`. A state that acts every frame checks for itself whether it is the current one.
template <class T>
class BaseState : public Component {
public:
    Ref<Drune::StateManager<T>> _stateManager;

    Drune::StateManager<T>& StateManager() const { return *_stateManager; }
    virtual T GetStateID() const = 0;

    void OnEnterActions() { OnEnterCustomActions(); }
    void OnExitActions() { OnExitCustomActions(); }
    virtual void Dispose() {}

protected:
    virtual void OnEnterCustomActions() = 0;
    virtual void OnExitCustomActions() = 0;
};

} // namespace Drune
