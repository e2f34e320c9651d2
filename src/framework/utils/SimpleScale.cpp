/*
 * Scales an object every frame by a sine or a sampled curve, starting each time from the scale
 * stored at the start, so the frames do not compound.
 */
#include "framework/utils/SimpleScale.h"

#include "engine/tween/Tweens.h"

namespace Drune {

namespace {

constexpr float SettleSeconds = 0.3f;

} // namespace

void SimpleScale::OnStart() {
    initialScale = Object().LocalScale();
    RememberColor();
}

void SimpleScale::OnFrame() {
    const float wave = OverrideWithAnimCurve ? FollowCurve() : std::sin(_elapsedTime * _scaleFreq);
    Object().SetLocalScale(*initialScale * _aspect * ((_scaleMag * wave + _scaleOffset) * magnitudeFactor));
    if (duration > 0.f && _elapsedTime >= duration)
        DestroyComponent(this);
    _elapsedTime += Time::Delta();
}

void SimpleScale::OnDestroy() {
    // Empty when the component goes before its start has run; there is then no scale to return to.
    if (initialScale)
        ScaleTo(Object(), *initialScale, SettleSeconds);
}

float SimpleScale::FollowCurve() {
    const float sample = Sample(_curve, _elapsedTime, _scaleFreq);
    const float value = InvertCurve ? 1.f - sample : sample;
    Glow(value);
    return value;
}

} // namespace Drune
