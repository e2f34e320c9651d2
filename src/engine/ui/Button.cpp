/*
 * A click reaches the wired action and then the listeners through Activate, provided the button is
 * live, and a flag that flips raises the state event once.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Clone.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_isInteractable, interactable) != interactable)
        OnStateChanged.Raise();
}

bool Button::IsLive() const {
    return IsRunning() && _isInteractable && UiState::Of(Object()).IsInteractable;
}

void Button::Click() {
    if (IsLive())
        Activate();
}

void Button::Activate() {
    // The copy keeps the action alive should it replace itself.
    if (const WiredAction action = ClickAction)
        action();
    OnClick.Raise();
}

void Button::Rewire(const CloneMap& map) {
    // A copy made in mid-press would otherwise start out held.
    _isHeld = false;
    ClickAction.Rewire(map);
}

void Button::SetHeld(bool held) {
    if (std::exchange(_isHeld, held) != held)
        OnStateChanged.Raise();
}

} // namespace Engine
