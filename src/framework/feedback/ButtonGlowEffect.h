#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// Makes a button pulse with light. Every image that shares its material glows too.
class ButtonGlowEffect : public Component {
public:
    Ref<Image> _image;
    /// One way.
    float _loopDuration = 1.5f;
    float _glow = 1.f;

    void StartGlowing();
    void StopGlowing();

private:
    void OnStart() override { TakeMaterial(); }
    void OnDestroy() override { StopGlowing(); }
    void TakeMaterial();

    Tween _glowTween;
    SharedMaterial _glowMaterial;
};

} // namespace Drune
