/*
 * Attacks on entry if the target still lives, and otherwise returns to walking a frame later.
 * StartReload sets the timer that leads back to walking after an attack.
 */
#include "games/kitbag/units/states/AttackState.h"

namespace Kitbag {

void AttackState::Dispose() {
    // Both pending ways back to walking end here: the routine and the timer.
    StopAllRoutines();
    _reloadSequence.Kill();
}

void AttackState::TryTransitionToWalking() {
    if (IsCurrent())
        _soldier->SetTransition(QXSoldierState::Walk);
}

void AttackState::StartReload() {
    _reloadSequence = After(this, _soldier->ReloadTime(), [this] { TryTransitionToWalking(); });
}

void AttackState::OnEnterCustomActions() {
    if (_soldier->HasLiveTarget())
        Attack();
    else
        StartRoutine(WalkOnNextFrame());
}

/// A state cannot be left while it is still being entered.
Routine AttackState::WalkOnNextFrame() {
    co_await NextFrame();
    TryTransitionToWalking();
}

} // namespace Kitbag
