/*
 * Moves a walking soldier by forces on each physics step: one towards its target, or straight
 * ahead without one, and one away from close neighbours. Positions come from the crowd that the
 * spawner rebuilds each step.
 */
#include "games/kitbag/units/states/MarchState.h"

#include "engine/physics/Body2D.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

void MarchState::OnExitCustomActions() {
    // Forces build up speed, and without this the soldier would slide on into its next state.
    _soldier->Rigidbody->SetVelocity(Vec2(0.f));
    Dispose();
}

void MarchState::OnPhysicsStep() {
    if (!IsCurrent())
        return;
    const Crowd& crowd = Combat::Spawner().GetCrowd();
    const Vec3 point = crowd.AttackPointOf(*_soldier);
    const Vec2 seek = SeekDirection(crowd, point) * std::abs(_baseVelocity) * _seekForceWeight;
    _soldier->Rigidbody->AddForce(seek + Jostle(crowd, point) * _separationForceWeight);
}

Vec2 MarchState::SeekDirection(const Crowd& crowd, Vec3 point) const {
    if (!_soldier->HasLiveTarget())
        return {Direction(), 0.f};
    return Normalized(crowd.AttackPointOf(*_soldier->CurrentTarget) - point);
}

/// Returns the push that the neighbours give, and lets a melee soldier shove them in turn.
Vec2 MarchState::Jostle(const Crowd& crowd, Vec2 point) const {
    // With a radius of 0.5, a melee soldier shoves up to a distance of 1. For shooters the reach
    // is 0, which no distance falls below.
    const float shoveReach = _soldier->IsMelee() ? 2.f * _separationRadius : 0.f;
    const float reach = std::max(_separationRadius, shoveReach);
    Vec2 separation(0.f);
    crowd.ForEachNear(point, reach, [&](const QXSoldier& other, Vec2 otherPoint) {
        const float distance = glm::distance(point, otherPoint);
        // The push grows as the gap closes: 2 at a distance of 0.5, 4 at 0.25. Distance 0 has no
        // direction and would divide by zero.
        if (distance > 0.f && distance < _separationRadius)
            separation += Normalized(point - otherPoint) / distance;
        if (distance < shoveReach)
            TryShove(other, otherPoint - point);
    });
    return separation;
}

/// This is how melee soldiers get through a line of shooters.
void MarchState::TryShove(const QXSoldier& other, Vec2 towardsOther) const {
    // Moves shooters of either side, if they are ahead, forward and out of the way: with a
    // Direction of 1, one who stands 1 higher is pushed along (1, 1).
    if (!other.IsMelee() && towardsOther.x * _soldier->Heading() > 0.f)
        other.Rigidbody->AddForce(_meleePushForce * Normalized(Vec2(Direction(), towardsOther.y)));
}

} // namespace Kitbag
