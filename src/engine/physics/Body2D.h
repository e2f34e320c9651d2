#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

/// Moves its object in x and y by forces and collisions, without gravity and without turning it; z is the game's.
/// Setting the object's x or y teleports the body. A steady force F settles at the speed F / (mass * damping).
class Body2D : public Component {
public:
    explicit Body2D(float mass = 1.f, float linearDamping = 0.f);
    Body2D(const Body2D&) = delete;
    ~Body2D() override;

    float Mass() const;
    void SetMass(float mass);
    void SetLinearDamping(float damping);
    bool IsKinematic() const;
    /// Forces and collisions do not move a kinematic body. Changing over stops it.
    void SetKinematic(bool kinematic);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Acts for the next physics step.
    void AddForce(Vec2 force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;

    void ApplyMass();

    b2Body* _body;
    float _mass;
};

} // namespace Engine
