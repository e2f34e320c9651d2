#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// A rectangle that can be clicked. It has no look of its own: looks follow `OnStateChanged`.
class Button : public Cloneable<Button>, public UiPart, public PressHandler {
public:
    /// The action that the scene wired. It runs before the listeners, and a clone keeps it, aimed into the copy.
    WiredAction ClickAction;
    Event<> OnClick;
    /// Raised when `IsPressed` or `IsInteractable` changes.
    Event<> OnStateChanged;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _isHeld && _isInteractable; }
    /// Shown, enabled, interactable, and in no group that is switched off.
    bool IsLive() const;

    /// Does what a tap would, if the button is live. A handler may replace the action or destroy the button.
    void Click();

    bool TakesPresses() const override { return true; }
    void Rewire(const CloneMap& map) override;
    void OnPointerDown(const PointerEvent& event) override {
        SetHeld(IsLive() && event.Button == Input::PointerButton::Left);
    }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(const PointerEvent& event) override {
        if (event.Button == Input::PointerButton::Left)
            Click();
    }

protected:
    void OnDisable() override { SetHeld(false); }
    virtual void Activate();

private:
    void SetHeld(bool held);

    bool _isInteractable = true;
    bool _isHeld = false;
};

} // namespace Engine
