#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Makes a UI element hop and squash, in step with all others of the scene.
class QXBouncingIndicator : public Component {
public:
    float StepDuration = 0.15f;
    float WaitTime = 2.f;
    float JumpHeightPercentage = 0.25f;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void ComputePositions();
    void StartCycle();
    void SetY(float y);
    void Stop();

    float _yStart = 0.f;
    float _yJump = 0.f;
    float _animationCycleTime = 0.f;
    Tween _sequence;
    Tween _syncDelay;
};

} // namespace Kitbag
