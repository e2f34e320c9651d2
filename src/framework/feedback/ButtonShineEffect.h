#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// Sweeps a band of light across a button for as long as it can be pressed.
class ButtonShineEffect : public Component {
public:
    Ref<Button> _button;
    float loopDuration = 1.5f;
    Ref<Image> _image;

    /// To be called after the button was switched on or off.
    void Refresh();
    void AnimateShine();
    void StopShine();

private:
    void OnWake() override { TakeMaterial(); }
    void OnStart() override { Refresh(); }
    void OnDestroy() override { StopShine(); }
    void TakeMaterial();

    Tween _shineTween;
    bool _shineStarted = false;
    SharedMaterial _shineMaterial;
};

} // namespace Drune
