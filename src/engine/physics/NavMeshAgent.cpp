/*
 * Steers an object straight at a destination. SetDestination moves the target onto walkable ground
 * and stores a two-corner path, and each physics step then walks along it until Arrive leaves a
 * single corner. The path stays Complete after arrival, so HasPath holds until ResetPath.
 */
#include "engine/physics/NavMeshAgent.h"

#include "engine/physics/WalkableArea.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool NavMeshAgent::SetDestination(Vec3 target) {
    const std::optional<Vec3> walkable = Navigation::NearestWalkablePoint(target, SampleDistance);
    if (!walkable)
        return false;
    _destination = *walkable;
    Path = {PathStatus::Complete, {Object().Position(), _destination}};
    IsPathPending = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    Path = {};
    _velocity = Vec3(0.f);
}

void NavMeshAgent::SetStopped(bool stopped) {
    _isStopped = stopped;
    if (stopped)
        _velocity = Vec3(0.f);
}

void NavMeshAgent::OnPhysicsStep() {
    if (_isStopped || !HasPath())
        return;
    Walk(Time::PhysicsStep);
}

void NavMeshAgent::Walk(float seconds) {
    const Vec3 position = Object().Position();
    const Vec3 offset = _destination - position;
    const float distance = glm::length(offset);
    // The floor of 0.0001 keeps the divisions by distance below away from zero when
    // StoppingDistance is 0.
    if (distance <= std::max(StoppingDistance, 0.0001f))
        return Arrive();
    // Brake so as to come to rest on the destination rather than overshoot it.
    const float brakingSpeed = std::sqrt(2.f * std::max(Acceleration, 0.f) * distance);
    // The cap comes from v² = 2ad: with an Acceleration of 8 it is 4 at 1 unit from the
    // destination and 2 at 0.25.
    const float speed = std::min({glm::length(_velocity) + Acceleration * seconds, Speed, brakingSpeed});
    const float step = std::min(speed * seconds, distance);
    _velocity = offset / distance * speed;
    const Vec3 next = position + offset / distance * step;
    if (UpdatePosition)
        Object().SetPosition(next);
    // An offset straight up or down gives no heading to turn to.
    if (UpdateRotation && (offset.x != 0.f || offset.z != 0.f))
        Object().SetRotation(LookRotation({offset.x, 0.f, offset.z}));
    Path.Corners = {UpdatePosition ? next : position, _destination};
}

void NavMeshAgent::Arrive() {
    _velocity = Vec3(0.f);
    Path.Corners = {_destination};
}

} // namespace Engine
