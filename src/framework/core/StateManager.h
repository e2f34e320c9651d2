#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/BaseState.h"

namespace Drune {

/// A state machine over the enumeration `T`, with a component for each state.
template <class T>
class StateManager : public Component {
    // First, since many read them every frame.
    T _currentStateID{};

protected:
    Ref<BaseState<T>> _currentState;

public:
    T _initialStateID{};
    std::vector<Ref<BaseState<T>>> _states;

    /// Matters only before `InitStateManager`.
    void SetInitialState(T stateID) { _initialStateID = stateID; }

    void InitStateManager() {
        for (const Ref<BaseState<T>>& state : _states) {
            if (_stateByID.Contains(state->GetStateID()))
                throw std::logic_error("Two states of one machine have the same id.");
            _stateByID[state->GetStateID()] = state;
        }
        MakeCurrent(_stateByID.At(_initialStateID), _initialStateID);
        _currentState->OnEnterActions();
    }

    /// The target becomes current only after its enter actions: they still see the old state, and a transition that
    /// they start is overwritten. States rely on both.
    virtual void SetTransition(T toStateID) {
        _currentState->OnExitActions();
        const Ref<BaseState<T>> target = _stateByID.At(toStateID);
        target->OnEnterActions();
        MakeCurrent(target, toStateID);
    }

    /// Kept beside the machine, since many ask for it every frame and the state's own object lies apart.
    T CurrentStateID() const { return _currentState ? _currentStateID : _currentState->GetStateID(); }

    /// Null for an id without a state.
    BaseState<T>* GetState(T stateID) const {
        const Ref<BaseState<T>>* state = _stateByID.Find(stateID);
        return state ? state->Get() : nullptr;
    }

private:
    void MakeCurrent(const Ref<BaseState<T>>& state, T stateID) {
        if (_currentState)
            _currentState->SetCurrent(false);
        _currentState = state;
        _currentStateID = stateID;
        state->SetCurrent(true);
    }

    OrderedMap<T, Ref<BaseState<T>>> _stateByID;
};

} // namespace Drune
