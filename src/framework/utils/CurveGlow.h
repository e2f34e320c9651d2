#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Curve.h"

namespace Drune {
using namespace Engine;

/// What `SimpleFloat` and `SimpleScale` share: a curve that stands in for their sine, and a tint at its low point.
class CurveGlow : public Component {
public:
    bool OverrideWithAnimCurve = false;
    /// Needs a renderer on the object.
    bool _animateColor = false;
    Color _glowColor;
    float magnitudeFactor = 1.f;

protected:
    /// One unit of the curve's time lasts two turns of the sine.
    static float Sample(const Curve& curve, float seconds, float frequency) {
        return curve.Evaluate(seconds / Pi * frequency * 0.25f);
    }

    void RememberColor();
    void Glow(float curveValue);

private:
    Ref<Material> material;
    Color initialColor;
};

} // namespace Drune
