#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A kinematic body in 3D: its object moves by the velocity in each physics step, and nothing pushes it.
class Body3D : public Component {
public:
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// The object's own z axis in the world.
    Vec3 Forward() const;

protected:
    void OnPhysicsStep() override;

private:
    Vec3 _velocity{0.f};
};

} // namespace Engine
