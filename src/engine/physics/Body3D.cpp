/*
 * Moves its object by velocity times step length in each physics step, and leaves the object
 * untouched while the velocity is zero.
 */
#include "engine/physics/Body3D.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Vec3 Body3D::Position() const {
    return Object().Position();
}

void Body3D::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

Vec3 Body3D::Forward() const {
    return Object().Rotation() * Engine::Forward;
}

void Body3D::OnPhysicsStep() {
    if (_velocity != Vec3(0.f))
        Object().Translate(_velocity * Time::PhysicsStep);
}

} // namespace Engine
