/*
 * Walks a soldier forward while a repeating check looks for an opponent to attack. Entry sets the
 * signed speed that the marching base works with, and each frame lays a wiggle of stretch and tilt
 * over the stored rest pose. On exit the body eases back to that pose while the next state is
 * already running.
 */
#include "games/kitbag/units/states/QXSoldierWalkState.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

constexpr float TargetCheckInterval = 0.2f;
constexpr float SettleSeconds = 0.3f;

} // namespace

/// The rest pose is read once: on a later entry the body may still be settling from the last walk.
void QXSoldierWalkState::OnWake() {
    _visual = _soldier->VisualParent();
    _originalScale = _visual->LocalScale();
    _originalRotation = _visual->Rotation();
}

void QXSoldierWalkState::OnEnterCustomActions() {
    // A settle left over from the last walk would fight the wiggle over the same scale and
    // rotation.
    _settleSequence.Kill();
    // A random start, between 0 and a full turn, keeps soldiers from bobbing in step.
    _wigglePhase = Random::Cosmetic().Range(0.f, 2.f) * Pi;
    _baseVelocity = _soldier->MoveSpeed() * _soldier->Heading();
    // The call stands before the wait, so the first check does not cost the 0.2 seconds.
    _aggroCheckSequence = Sequence(this).Call([this] { CheckTarget(); }).Wait(TargetCheckInterval).Forever();
}

void QXSoldierWalkState::OnExitCustomActions() {
    SceneObject& visual = _soldier->VisualParent();
    _settleSequence = Sequence(this)
                          .Append(RotateTo(visual, _originalRotation, SettleSeconds))
                          .Join(ScaleTo(visual, _originalScale, SettleSeconds));
    MarchState::OnExitCustomActions();
}

void QXSoldierWalkState::OnFrame() {
    if (!WiggleOverride || !IsCurrent())
        return;
    // At the default 15 radians a second, one cycle takes about 0.42 seconds.
    const float angle = _wigglePhase + Time::Now() * _walkCycleFrequency;
    const Vec3 stretch(std::sin(angle + _walkCycleVerticalPhase * Pi) * _walkStretchMagnitudeHorizontal,
                       std::sin(angle) * _walkStretchMagnitudeVertical, 0.f);
    // The default phase of 0.5 half turns puts the tilt a quarter cycle ahead of the vertical
    // stretch.
    const float tilt = std::sin(angle + _walkCycleRotationPhase * Pi) * _walkRotationLimit;
    // Both values are built from the rest pose, not from the last frame, so the wiggle cannot
    // drift.
    _visual->SetLocalScale(_originalScale + stretch);
    _visual->SetRotation(_originalRotation * RotationZ(tilt));
}

void QXSoldierWalkState::CheckTarget() {
    if (Combat::TargetNearestOpponent(*_soldier))
        _soldier->SetTransition(_soldier->AttackState().GetStateID());
}

} // namespace Kitbag
