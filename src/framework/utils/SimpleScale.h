#pragma once

#include "framework/utils/CurveGlow.h"

namespace Drune {
using namespace Engine;

/// Makes its object breathe. When it is removed, the object eases back to its first scale.
class SimpleScale : public CurveGlow {
public:
    float _scaleMag = 0.f;
    float _scaleFreq = 0.f;
    /// The factor that the scale swings about.
    float _scaleOffset = 0.f;
    Vec3 _aspect{1.f};
    Curve _curve;
    /// Removes itself after that many seconds; never, unless above 0.
    float duration = -1.f;
    bool InvertCurve = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    float FollowCurve();

    std::optional<Vec3> initialScale;
    float _elapsedTime = 0.f;
};

} // namespace Drune
