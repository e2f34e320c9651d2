/*
 * Runs a looping sweep over the image's material while the button is interactable. `Refresh`
 * compares the button's state with `_shineStarted` and acts only when they differ, so repeated
 * calls neither restart the sweep nor stack a second one.
 */
#include "framework/feedback/ButtonShineEffect.h"

#include "engine/tween/Tweens.h"

namespace Drune {

namespace {

constexpr const char* ShineKeyword = "SHINE_ON";
constexpr const char* ShineLocation = "_ShineLocation";
constexpr float SweepEnd = 1.5f;
constexpr float PauseSeconds = 1.f;

} // namespace

void ButtonShineEffect::Refresh() {
    if (_button->IsInteractable() == _shineStarted)
        return;
    if (_shineStarted)
        StopShine();
    else
        AnimateShine();
}

void ButtonShineEffect::AnimateShine() {
    TakeMaterial();
    _shineStarted = true;
    _shineMaterial->EnableKeyword(ShineKeyword);
    const Tween sweep = MaterialFloatTo(*_shineMaterial, ShineLocation, SweepEnd, loopDuration);
    // With the default duration a round lasts 2.5 seconds: 1.5 of sweep and 1 of pause.
    _shineTween = Sequence(this).Append(sweep.From(0.f).With(Ease::Linear)).Wait(PauseSeconds).Forever();
}

void ButtonShineEffect::StopShine() {
    _shineStarted = false;
    std::exchange(_shineTween, {}).Kill();
    if (!_shineMaterial)
        return;
    _shineMaterial->DisableKeyword(ShineKeyword);
    // The sweep may have been killed halfway, so the location goes back to where it starts.
    _shineMaterial->SetFloat(ShineLocation, 0.f);
}

void ButtonShineEffect::TakeMaterial() {
    if (!_shineMaterial)
        _shineMaterial = _image->EnsureMaterial();
}

} // namespace Drune
