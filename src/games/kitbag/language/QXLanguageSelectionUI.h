#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Kitbag {

/// The language picker. It moves in real time, since the settings popup under it stops the game.
class QXLanguageSelectionUI : public Component {
public:
    Ref<CanvasGroup> _fader;
    Ref<Transform> _content;
    Ref<Button> _exitButton;

    void Show();
    void Hide();
    void OnLanguageSwitched(const std::string& code);

private:
    void SetInteractable(bool interactable);
    void SetShown(bool shown);

    Tween _toggleSequence;
};

} // namespace Kitbag
