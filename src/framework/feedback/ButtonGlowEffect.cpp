/*
 * Drives the glow through a material keyword and a float: starting enables the keyword and runs
 * the float up and down without end, stopping undoes both. With the default fields a full cycle
 * takes 3 seconds.
 */
#include "framework/feedback/ButtonGlowEffect.h"

#include "engine/tween/Tweens.h"

namespace Drune {

namespace {

constexpr const char* GlowKeyword = "GLOW_ON";
constexpr const char* GlowAmount = "_Glow";

} // namespace

void ButtonGlowEffect::StartGlowing() {
    TakeMaterial();
    _glowMaterial->EnableKeyword(GlowKeyword);
    _glowTween = MaterialFloatTo(*_glowMaterial, GlowAmount, _glow, _loopDuration)
                     .From(0.f)
                     .With(Ease::Linear)
                     .Forever(Loop::BackAndForth)
                     .OwnedBy(this);
}

void ButtonGlowEffect::StopGlowing() {
    std::exchange(_glowTween, {}).Kill();
    // Stopping may come before a material was taken, for `OnDestroy` calls it too.
    if (!_glowMaterial)
        return;
    _glowMaterial->DisableKeyword(GlowKeyword);
    _glowMaterial->SetFloat(GlowAmount, 0.f);
}

void ButtonGlowEffect::TakeMaterial() {
    if (!_glowMaterial)
        _glowMaterial = _image->EnsureMaterial();
}

} // namespace Drune
