#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"

namespace Drune {
using namespace Engine;

/// Scales the object evenly, to the curve's value at `f`.
inline void ScaleWithCurve(Transform& transform, float f, const Curve& curve) {
    transform.SetLocalScale(curve.Evaluate(f));
}

/// The game's own yes-or-no question about consent. It runs on real time.
class PrePermissionPopup : public Component {
public:
    Ref<Transform> _animParent;
    Ref<Button> _noButton;
    Ref<Button> _yesButton;
    /// The scale over the time from 0 to 1.
    Curve _openAnim;
    Curve _closeAnim;
    /// Either may be absent.
    Ref<Label> _text;
    Ref<Label> _richText;

    void Open(float duration, Action noAction, Action yesAction);
    /// Destroys the popup after the callback.
    void Close(Action closeCallback);
    Routine PlayAnim(float duration, Curve curve, Action callback);

private:
    void OnEnable() override { _animParent->SetLocalScale(0.f); }

    void ShowRemoteText();
    void AwaitAnswer();
    void SetButtonsLive(bool live);

    Action _noAction;
    Action _yesAction;
    float _animDuration = 0.f;
};

} // namespace Drune
