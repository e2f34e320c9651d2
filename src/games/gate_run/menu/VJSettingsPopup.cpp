/*
 * Ties each toggle to a stored preference: the saved value sets it at the start, and each later
 * change is written back with a click sound.
 */
#include "games/gate_run/menu/VJSettingsPopup.h"

#include "engine/ui/Toggle.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"

namespace VJ {

void VJSettingsPopup::OnStart() {
    Follow(*_music, MusicKey);
    Follow(*_sound, SoundFXKey);
    Follow(*_haptics, HapticsKey);
}

/// Missing settings are on.
void VJSettingsPopup::Follow(Toggle& toggle, const char* key) {
    // Silent, so that loading a value neither saves it again nor plays the click.
    toggle.SetOnSilently(Prefs::GetInt(key, 1) != 0);
    toggle.OnValueChanged.Subscribe(this, [key](bool on) {
        Prefs::SetBool(key, on);
        SoundManager::PlayClip("Click", {.volume = 0.5f});
    });
}

void VJSettingsPopup::Open() {
    _content->SetActive(true);
    SoundManager::PlayClip("Click", {.volume = 0.5f});
}

void VJSettingsPopup::Close() {
    _content->SetActive(false);
}

} // namespace VJ
