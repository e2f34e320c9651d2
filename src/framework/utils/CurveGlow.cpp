/*
 * RememberColor has to run before Glow, which does nothing without a material; a curve value of 1
 * shows the initial colour, 0 the full glow.
 */
#include "framework/utils/CurveGlow.h"

namespace Drune {

void CurveGlow::RememberColor() {
    if (!_animateColor)
        return;
    material = Ref(Object().Get<Renderer>())->OwnMaterial();
    initialColor = material->GetColor();
}

void CurveGlow::Glow(float curveValue) {
    if (_animateColor && material)
        material->SetColor(Lerp(initialColor, _glowColor, 1.f - curveValue));
}

} // namespace Drune
