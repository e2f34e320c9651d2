#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

template <class T>
class StateManager;

/// One state of a `StateManager`. A state that acts every frame checks for itself whether it is the current one; once
/// it has been left, its frame calls doze until it is entered again, so a crowd's idle states cost a walk nothing.
template <class T>
class BaseState : public Component {
    // First, so that it shares the memory that a walk reads to call the state.
    bool _isCurrent = false;

public:
    Ref<Drune::StateManager<T>> _stateManager;

    Drune::StateManager<T>& StateManager() const { return *_stateManager; }
    virtual T GetStateID() const = 0;
    /// Whether its machine holds it as the present state: from just after its enter actions (before them, for the
    /// machine's first state) until another state has been entered.
    bool IsCurrent() const { return _isCurrent; }

    void OnEnterActions() { OnEnterCustomActions(); }
    void OnExitActions() { OnExitCustomActions(); }
    virtual void Dispose() {}

protected:
    virtual void OnEnterCustomActions() = 0;
    virtual void OnExitCustomActions() = 0;

private:
    friend class Drune::StateManager<T>;

    void SetCurrent(bool current) {
        _isCurrent = current;
        current ? WakeTicks(AllTicks) : DozeTicks(AllTicks);
    }
};

} // namespace Drune
