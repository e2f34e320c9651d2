/*
 * Runs an endless routine from enabling to disabling, which also puts the target back to scale 1
 * and no rotation.
 */
#include "framework/feedback/PulseRotate.h"

#include "engine/tween/Tweens.h"

namespace Drune {

void PulseRotate::OnDisable() {
    CompleteTweens(target);
    _pulseRoutine.Stop();
    if (!target)
        return;
    target->SetLocalScale(1.f);
    target->SetRotation(NoRotation);
}

Routine PulseRotate::Pulse() {
    const Vec3 restScale = target->LocalScale();
    co_await Seconds(startDelay);
    while (true) {
        ScaleTo(target, restScale * (1.f + pulseMagnitude), pulseHalfDuration).With(Ease::OutCubic);
        co_await Seconds(rotateStart);
        co_await Wiggle();
        ScaleTo(target, restScale, pulseHalfDuration).With(Ease::OutCubic);
        co_await Seconds(triggerInterval);
    }
}

Routine PulseRotate::Wiggle() {
    // With a half duration of 0.5 and a `rotateStart` of 0.2 this lasts 0.6 seconds. A duration of
    // 0 or less skips the loop, and with it the division.
    for (float time = 0.f; time < rotateDuration(); time += Time::Delta()) {
        const float swing = rotationCurve.Evaluate(time / rotateDuration() * float(rotateVibrato));
        target->SetRotation(RotationZ(swing * rotateMagnitude));
        co_await NextFrame();
    }
    // The last frame rarely lands on the curve's end, so the tilt left over is cleared.
    target->SetRotation(NoRotation);
}

} // namespace Drune
