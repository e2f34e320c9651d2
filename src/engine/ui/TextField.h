#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class Label;

/// One line of typed text. A press on it starts the editing; Return, Escape or a press elsewhere ends it.
class TextField : public Component, public UiPart, public PressHandler {
public:
    Ref<Label> Display;
    /// Shown while the field is empty and idle.
    Ref<SceneObject> Placeholder;
    /// In characters.
    int MaxLength = 64;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { _isEditing = false; }

private:
    void TakeKeys();
    void EndEditing();
    void Show();

    std::string _text;
    bool _isEditing = false;
    int _pressFrame = -1;
};

} // namespace Engine
