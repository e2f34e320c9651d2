#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Drune {
using namespace Engine;

/// Keeps an element asking for attention: it grows, wiggles, shrinks back and rests.
class PulseRotate : public Component {
public:
    Ref<RectTransform> target;
    float startDelay = 0.f;
    float triggerInterval = 0.f;
    float pulseHalfDuration = 0.f;
    /// From the start of the growth to the start of the wiggle.
    float rotateStart = 0.f;
    /// 0.1 is a tenth larger.
    float pulseMagnitude = 0.f;
    float rotateMagnitude = 0.f;
    /// How often a wiggle runs through the curve, which should therefore loop.
    int rotateVibrato = 0;
    Curve rotationCurve;

    float rotateDuration() const { return (pulseHalfDuration - rotateStart) * 2.f; }

private:
    void OnEnable() override { _pulseRoutine = StartRoutine(Pulse()); }
    void OnDisable() override;
    Routine Pulse();
    Routine Wiggle();

    RoutineHandle _pulseRoutine;
};

} // namespace Drune
