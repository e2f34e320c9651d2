/*
 * Fades and scales the language picker in and out, and passes a chosen language to the
 * localization manager. Show and Hide share one tween, and input stays off while either of them
 * runs.
 */
#include "games/kitbag/language/QXLanguageSelectionUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/language/QXLocalizationManager.h"

namespace Kitbag {
namespace {

constexpr float ToggleSeconds = 0.4f;

} // namespace

void QXLanguageSelectionUI::Show() {
    // A Hide left running would reach its end and switch off the objects that are turned on here.
    _toggleSequence.Kill();
    SetInteractable(false);
    SetShown(true);
    _toggleSequence = Sequence(this)
                          .Append(FadeTo(_fader, 1.f, ToggleSeconds).From(0.f))
                          .Join(ScaleTo(_content, 1.f, ToggleSeconds).From(0.f).With(Ease::OutBack))
                          .RealTime()
                          .OnComplete([this] { SetInteractable(true); });
}

void QXLanguageSelectionUI::Hide() {
    _toggleSequence.Kill();
    SetInteractable(false);
    // There are no start values, so closing midway through the opening continues from the current
    // size and fade without a jump.
    _toggleSequence = Sequence(this)
                          .Append(ScaleTo(_content, 0.f, ToggleSeconds).With(Ease::Linear))
                          .Join(FadeTo(_fader, 0.f, ToggleSeconds))
                          .RealTime()
                          .OnComplete([this] { SetShown(false); });
}

// The picker also closes when the manager ignores the code, as it does for the language already
// chosen.
void QXLanguageSelectionUI::OnLanguageSwitched(const std::string& code) {
    QXLocalizationManager::Instance()->SetLanguageCode(code);
    Hide();
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

void QXLanguageSelectionUI::SetInteractable(bool interactable) {
    _fader->SetInteractable(interactable);
    _exitButton->SetInteractable(interactable);
}

void QXLanguageSelectionUI::SetShown(bool shown) {
    for (SceneObject* part : {&_fader->Object(), &_content->Object(), &Object()})
        part->SetActive(shown);
}

} // namespace Kitbag
