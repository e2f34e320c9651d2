#pragma once

#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

class Crowd;

/// A state that steers its unit by forces: towards its target, and away from those who stand too close.
class MarchState : public SoldierState {
public:
    float _seekForceWeight = 1.f;
    float _separationForceWeight = 10.f;
    float _separationRadius = 1.f;
    float _meleePushForce = 50.f;

    using SoldierState::SoldierState;

    void Dispose() override { _aggroCheckSequence.Kill(); }

protected:
    void OnExitCustomActions() override;
    void OnPhysicsStep() override;

    /// Negative towards the castle.
    float _baseVelocity = 0.f;
    Tween _aggroCheckSequence;

private:
    float Direction() const { return _baseVelocity >= 0.f ? 1.f : -1.f; }
    /// `point` is the unit's own attack point.
    Vec2 SeekDirection(const Crowd& crowd, Vec3 point) const;
    Vec2 Jostle(const Crowd& crowd, Vec2 point) const;
    void TryShove(const QXSoldier& other, Vec2 towardsOther) const;
};

} // namespace Kitbag
