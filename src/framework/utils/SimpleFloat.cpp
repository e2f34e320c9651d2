/*
 * Places the object from its remembered start each frame, so errors do not add up; the wave is a
 * sine or the curve, and only the curve drives scale and tint.
 */
#include "framework/utils/SimpleFloat.h"

namespace Drune {

void SimpleFloat::OnStart() {
    initialPosition = Object().LocalPosition();
    initialScale = Object().LocalScale();
    RememberColor();
}

void SimpleFloat::OnFrame() {
    const float wave =
        OverrideWithAnimCurve ? FollowCurve() : std::sin(Time::Now() * _floatFreq + 2.f * Pi * _phaseOffset);
    // A wave of 1 with magnitude 2, offset 0.5 and factor 1 moves it 2.5 along the direction.
    Object().SetLocalPosition(initialPosition + _direction * ((wave * _floatMag + _floatingOffset) * magnitudeFactor));
}

float SimpleFloat::FollowCurve() {
    const float value = Sample(_floatingCurve, Time::Now(), _floatFreq);
    if (_animateScale)
        Object().SetLocalScale(initialScale * Vec3(1.f, value < _minScale ? _minScale : std::min(value, 1.f), 1.f));
    Glow(value);
    return value;
}

} // namespace Drune
