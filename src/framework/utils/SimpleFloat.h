#pragma once

#include "framework/utils/CurveGlow.h"

namespace Drune {
using namespace Engine;

/// Bobs its object about the place where it started.
class SimpleFloat : public CurveGlow {
public:
    float _floatMag = 0.f;
    float _floatFreq = 0.f;
    float _floatingOffset = 0.f;
    Vec3 _direction = Up;
    Curve _floatingCurve;
    /// Squashes the height with the curve, down to `_minScale`.
    bool _animateScale = false;
    float _minScale = 0.2f;
    /// Of the sine, in whole turns.
    float _phaseOffset = 0.f;

private:
    void OnStart() override;
    void OnFrame() override;
    float FollowCurve();

    Vec3 initialPosition{0.f};
    Vec3 initialScale{1.f};
};

} // namespace Drune
