#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/states/AttackState.h"

namespace Kitbag {

/// An attack that sends something flying. Each flight owns its projectile, and lands whatever becomes of the state.
class ProjectileState : public AttackState {
protected:
    using AttackState::AttackState;

    /// Projectiles start this far in front of their soldier.
    static constexpr Vec3 InFront{0.f, 0.f, -1.f};

    /// Hides the weapon in the hand, and returns a free copy of it.
    SceneObject& ReleaseWeapon() const;
    void OnExitCustomActions() override;
};

/// A projectile attack that hurts every opponent near the point where it lands.
class ExplosiveState : public ProjectileState {
public:
    Template<> _explosionParticle;
    float _explosionRadius = 3.5f;

protected:
    using ProjectileState::ProjectileState;

    /// Tells whether the field had any opponent on it.
    bool Explode(Vec3 point) const;
};

} // namespace Kitbag
