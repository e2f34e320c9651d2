/*
 * Follows the state of the button on the same object, with real-time tweens that also run while
 * the game's time is stopped.
 */
#include "widgets/ButtonFeedback.h"

#include "engine/tween/Tweens.h"

namespace Widgets {
namespace {

constexpr float PressedScale = 0.93f;
constexpr float SinkSeconds = 0.05f;
constexpr float RiseSeconds = 0.18f;

} // namespace

void ButtonFeedback::Rewire(const CloneMap& map) {
    map(Face, OffLook);
    // A button is often copied in the middle of a press.
    _tween = {};
    _isDown = false;
    if (Face.Get() != &Object())
        Face->SetLocalScale(1.f);
}

void ButtonFeedback::OnWake() {
    Object().Get<Button>()->OnStateChanged.Subscribe(this, &ButtonFeedback::FollowButton);
    // The event tells only of changes, so the present state is taken up here.
    FollowButton();
}

void ButtonFeedback::FollowButton() {
    const Button& button = *Object().Get<Button>();
    if (OffLook)
        OffLook->SetActive(!button.IsInteractable());
    // Other state changes arrive here too; without this test they would restart the tween.
    if (button.IsPressed() != _isDown)
        Sink(button.IsPressed());
}

void ButtonFeedback::Sink(bool isDown) {
    _isDown = isDown;
    // Two tweens would fight over the same scale.
    _tween.Kill();
    _tween = isDown ? ScaleTo(Face, PressedScale, SinkSeconds) : ScaleTo(Face, 1.f, RiseSeconds).With(Ease::OutBack);
    _tween.RealTime();
}

} // namespace Widgets
