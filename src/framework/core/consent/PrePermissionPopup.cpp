/*
 * Shows the consent question with a scaling animation and passes the answer to one of two actions.
 * Open plays the opening with dead buttons, and AwaitAnswer then connects and enables them. A
 * click leads to Close, which disables them again, plays a shorter animation, runs the chosen
 * action and destroys the popup. Open is meant to be called once for each popup, since the buttons
 * are subscribed anew each time.
 */
#include "framework/core/consent/PrePermissionPopup.h"

#include "framework/core/DruneCore.h"

namespace Drune {
namespace {

constexpr float ClosingShare = 0.66f;

} // namespace

void PrePermissionPopup::Open(float duration, Action noAction, Action yesAction) {
    _noAction = std::move(noAction);
    _yesAction = std::move(yesAction);
    ShowRemoteText();
    SetButtonsLive(false);
    // Kept for Close, which derives its own duration from it: 0.25 seconds of opening give 0.165
    // of closing.
    _animDuration = duration;
    StartRoutine(PlayAnim(duration, _openAnim, [this] { AwaitAnswer(); }));
}

void PrePermissionPopup::Close(Action closeCallback) {
    // Disabled before the animation, so a second click cannot start another closing and run an
    // action twice.
    SetButtonsLive(false);
    StartRoutine(PlayAnim(ClosingShare * _animDuration, _closeAnim, [this, callback = std::move(closeCallback)] {
        if (callback)
            callback();
        // The running callback is a copy of its own, so clearing both actions here does not affect
        // it.
        _noAction = _yesAction = nullptr;
        Destroy(Object());
    }));
}

Routine PrePermissionPopup::PlayAnim(float duration, Curve curve, Action callback) {
    // With a duration of 0.25 and frames of 0.1 seconds, the curve is read at 0, 0.4 and 0.8, and
    // the loop ends at 0.3. A duration of zero skips the loop and with it the division.
    for (float time = 0.f; time < duration;) {
        ScaleWithCurve(*_animParent, time / duration, curve);
        // Real time, because the game's time scale is zero while the question is open.
        time += Time::RealDelta();
        co_await NextFrame();
    }
    // Frames rarely land exactly on the end, so the final scale is set explicitly.
    ScaleWithCurve(*_animParent, 1.f, curve);
    if (callback)
        callback();
    Log::Info("Callback called");
}

void PrePermissionPopup::ShowRemoteText() {
    const IRemoteConfigManager& remote = DruneCore::RemoteConfigManager();
    // Remote configuration may not be ready this early, as the consent module waits for no other.
    // The labels then keep the text they have in the template.
    const std::string text = remote.IsInitalized() ? remote.GetString(DruneRemoteKeys::PrePermissionContent, "") : "";
    for (const Ref<Label>& label : {_text, _richText})
        if (label && !text.empty())
            label->SetText(text);
}

void PrePermissionPopup::AwaitAnswer() {
    _noButton->OnClick.Subscribe(this, [this] { Close(_noAction); });
    _yesButton->OnClick.Subscribe(this, [this] { Close(_yesAction); });
    SetButtonsLive(true);
}

void PrePermissionPopup::SetButtonsLive(bool live) {
    _noButton->SetInteractable(live);
    _yesButton->SetInteractable(live);
}

} // namespace Drune
