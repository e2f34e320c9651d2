/*
 * Declares the settings popup: three switch lines, a language flag and the handlers around them.
 * OnStart hooks up the settings button and the language event, after which Open and Close act on
 * the same content.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Kitbag {

class QXLanguageSelectionUI;
class SettingsUILine;

/// The settings popup. The game stands still while it is open.
class SettingsUI : public Component {
public:
    // Refresh reads these keys, while each line writes to its own _prefsKey, so both have to name
    // the same string.
    static constexpr const char* MusicKey = "MusicEnabled";
    static constexpr const char* SoundFXKey = "SoundFXEnabled";
    static constexpr const char* HapticsKey = "HapticsEnabled";

    Ref<SettingsUILine> _musicLine;
    Ref<SettingsUILine> _soundFXLine;
    Ref<SettingsUILine> _hapticsLine;
    Ref<SceneObject> _content;
    Ref<SceneObject> _closingBackground;
    Ref<Button> _settingsButton;
    Ref<QXLanguageSelectionUI> _languageSelectionUI;
    Ref<Image> _languageFlag;

    void Open();
    void Close();
    void Refresh();
    void OnLanguageSelectionClicked();
    void OnPrivacyPolicyClicked();
    void OnLanguageChanged(const std::string&) { RefreshFlag(); }

protected:
    void OnStart() override;

private:
    void RefreshFlag();

    // The latest opening or closing movement, kept so that the next one can kill it.
    Tween _contentTween;
};

} // namespace Kitbag
