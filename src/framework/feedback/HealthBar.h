#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// A fill bar with hit points. A second bar behind it catches up once the changes pause, so that hits leave a trail.
class HealthBar : public Component {
public:
    Ref<Image> _bufferImage;
    Ref<Image> _foregroundImage;
    Ref<Label> _healthText;
    float _bufferWaitTime = 0.25f;
    float _bufferLerpDuration = 0.1f;
    Ease _bufferEase = Ease::OutCirc;
    bool _showMaxHealth = true;

    void RefreshHealthBarWithCurrentHP(float currentHP, float maxHP);
    /// From 0 to 1.
    void SetHealthBarPercentage(float percentage);

private:
    void OnLateFrame() override;
    void CatchUp();

    float _bufferTimer = 0.f;
    bool _isBufferingCompleted = true;
    Tween _bufferTween;
};

} // namespace Drune
