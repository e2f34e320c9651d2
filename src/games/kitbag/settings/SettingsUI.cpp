/*
 * Opens and closes the settings popup, stops game time in between, and keeps three stored switches
 * and the language flag in step with what is shown. Open and Close mirror each other: both set the
 * time scale, switch the closing background and replace the one content tween, so an earlier
 * movement does not run against the new one.
 */
#include "games/kitbag/settings/SettingsUI.h"

#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/language/QXLanguageSelectionUI.h"
#include "games/kitbag/language/QXLocalizationManager.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/settings/SettingsUILine.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr float OpenSeconds = 0.4f;

// A key that was never stored reads as 1, so these settings start switched on.
bool IsOn(const char* key) {
    return Prefs::GetInt(key, 1) != 0;
}

void SetPaused(bool paused) {
    Time::SetScale(paused ? 0.f : 1.f);
    Publisher::Services::Current().ReportPauseButton(paused);
}

} // namespace

void SettingsUI::OnStart() {
    Refresh();
    _settingsButton->OnClick.Subscribe(this, &SettingsUI::Open);
    RefreshFlag();
    QXLocalizationManager::Instance()->LanguageChanged.Subscribe(this, &SettingsUI::OnLanguageChanged);
}

void SettingsUI::Refresh() {
    // SetEnabled also stores the value it is given, so a refresh writes the defaults as well as
    // showing them.
    _musicLine->SetEnabled(IsOn(MusicKey), true);
    _soundFXLine->SetEnabled(IsOn(SoundFXKey), true);
    _hapticsLine->SetEnabled(IsOn(HapticsKey), true);
}

void SettingsUI::Open() {
    if (QXInputManager::InputActive)
        return;
    SetPaused(true);
    Refresh();
    _closingBackground->SetActive(true);
    _content->SetActive(true);
    _contentTween.Kill();
    // Needs real time: the time scale is already 0 here, and a scaled tween would stand still.
    _contentTween = GrowIn(_content, OpenSeconds).RealTime();
    RefreshFlag();
    SoundManager::PlayClip("Settings");
}

void SettingsUI::Close() {
    SetPaused(false);
    _closingBackground->SetActive(false);
    SoundManager::PlayClip("CloseUI");
    _contentTween.Kill();
    _contentTween = ShrinkAway(_content).OnComplete([content = _content] { content->SetActive(false); });
}

void SettingsUI::OnLanguageSelectionClicked() {
    _languageSelectionUI->Show();
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

void SettingsUI::OnPrivacyPolicyClicked() {
    Publisher::Services::Current().ShowPrivacySettings();
}

void SettingsUI::RefreshFlag() {
    _languageFlag->SetSprite(QXLocalizationManager::Instance()->GetCurrentLanguageFlag());
}

} // namespace Kitbag
