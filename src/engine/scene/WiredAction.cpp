/*
 * Runs a plain function or a call on a tracked target, and does nothing once that target is gone.
 */
#include "engine/scene/WiredAction.h"

#include "engine/scene/Clone.h"

namespace Engine {

WiredAction::WiredAction(Action action) {
    // Unwrapped rather than kept in _plain, where Rewire could not reach its target.
    if (const WiredAction* aimed = action.target<WiredAction>())
        *this = *aimed;
    else
        _plain = std::move(action);
}

void WiredAction::operator()() const {
    if (_plain)
        _plain();
    else if (Tracked* target = _target.Get(); target && _call)
        _call(*target);
}

void WiredAction::Rewire(const CloneMap& map) {
    if (Tracked* target = _target.Get(); target && map.IsInside(*target))
        _target = map.CopyOf(*target);
}

} // namespace Engine
