#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Body3D.h"
#include "framework/characters/BaseCharacterModule.h"
#include "framework/stats/IStatsHolder.h"
#include "framework/stats/LevelStat.h"

#include <optional>

namespace Drune {

/// Where a character is heading and how fast, under the effects on the character.
class MovementData : public Tracked, public IStatsHolder {
public:
    /// World units.
    float StoppingDistance = 0.1f;
    /// World units a second.
    LevelStat Speed;
    std::optional<Vec3> Target;
    /// Degrees from the world x axis towards z.
    float ForwardAngle = 0.f;

    void ListStats(StatList& stats) override { stats("Speed", Speed); }
};

/// Moves a character's body towards its target at its speed, and turns its model and feeds its animator the
/// direction of the walk. Game code calls `TranslateBody` when the character is to move.
class MovementModule : public BaseCharacterModule {
public:
    MovementData data;
    Ref<Animator> animator;
    /// What the model turns to face, before the target.
    Ref<Transform> targetLookAt;
    /// Degrees a second.
    float _turnSpeed = 360.f;

    int InitOrder() const override { return 20; }
    void Init() override;
    void RegisterToEffectsContext(IStatsHolder* parent) override;

    void Setup();
    void SetMovementTarget(Vec3 target) { data.Target = target; }
    void ClearMovementTarget() { data.Target.reset(); }
    void SetForwardAngle(float degrees) { data.ForwardAngle = degrees; }
    float GetSpeed() const { return float(data.Speed.Value()); }
    /// Within the stopping distance the body is put on the target, which is then cleared.
    void TranslateBody();
    void HandleAnimation();
    Body3D* Body() const { return _body.Get(); }
    /// Degrees between where the model looks and where it is meant to look.
    float TargetForwardDiff() const { return _targetForwardDiff; }

private:
    Vec3 LookDirection() const;
    Vec3 StrafeDirection(Vec3 facing) const;

    Ref<Body3D> _body;
    float _targetForwardDiff = 0.f;
    std::optional<Vec3> _curTransformDirection;
    std::optional<Vec3> _currentStrafeDirection;
};

} // namespace Drune
