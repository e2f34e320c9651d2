#pragma once

#include "games/kitbag/units/states/MarchState.h"

namespace Kitbag {

/// Walks to the nearest opponent, and attacks once that is in range.
class QXSoldierWalkState : public MarchState {
public:
    /// Radians a second.
    float _walkCycleFrequency = 15.f;
    // Both phases are in half turns.
    float _walkCycleVerticalPhase = 0.f;
    float _walkCycleRotationPhase = 0.5f;
    float _walkStretchMagnitudeHorizontal = 0.15f;
    float _walkStretchMagnitudeVertical = 0.75f;
    /// In degrees.
    float _walkRotationLimit = 0.f;

    /// False switches the wiggle off.
    bool WiggleOverride = true;

    QXSoldierWalkState() : MarchState(QXSoldierState::Walk) {}

private:
    void OnWake() override;
    void OnEnterCustomActions() override;
    void OnExitCustomActions() override;
    void OnFrame() override;
    void CheckTarget();

    /// The soldier's visual parent, kept so that each frame's wiggle need not look it up.
    Ref<SceneObject> _visual;
    Vec3 _originalScale{1.f};
    Quat _originalRotation = NoRotation;
    float _wigglePhase = 0.f;
    Tween _settleSequence;
};

} // namespace Kitbag
