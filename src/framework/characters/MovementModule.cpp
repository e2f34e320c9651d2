/*
 * Drives a body towards a target and turns the animated model separately from it. `TranslateBody`
 * sets the velocity, or ends the walk on arrival, and then calls `HandleAnimation`, which turns
 * the model by a limited step and expresses the way to the target relative to its facing. The body
 * and the animator are each optional, but without a body `TranslateBody` returns before animating.
 */
#include "framework/characters/MovementModule.h"

#include "engine/scene/SceneObject.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {
namespace {

Vec3 NormalizedOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or undefined components, so such vectors
    // become zero, which the callers treat as no direction.
    return length <= 0.00001f ? Vec3(0.f) : vector / length;
}

float AngleBetween(Vec3 from, Vec3 to) {
    if (from == Vec3(0.f) || to == Vec3(0.f))
        return 0.f;
    const float cosine = glm::dot(glm::normalize(from), glm::normalize(to));
    // Rounding can push the cosine just past 1 or -1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

/// Turns `from` towards `to` by at most `maxDegrees`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    if (from == Vec3(0.f))
        return to;
    if (to == Vec3(0.f))
        return from;
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees)
        return glm::normalize(to) * glm::length(from);
    Vec3 axis = glm::cross(from, to);
    // Parallel vectors with an angle above the limit point opposite ways; their cross product
    // gives no axis, so the turn goes about `Up`.
    if (glm::length(axis) < 0.000001f)
        axis = Up;
    return AngleAxis(maxDegrees, axis) * from;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = AngleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -angle : angle;
}

float HeadingDegrees(Vec3 direction) {
    // The x axis gives 0 degrees and the z axis 90.
    return glm::degrees(std::atan2(direction.z, direction.x));
}

} // namespace

void MovementModule::Init() {
    _body = Object().Get<Body3D>();
    Setup();
}

void MovementModule::RegisterToEffectsContext(IStatsHolder* parent) {
    EffectsSystem::RegisterContext(data, parent, true);
}

void MovementModule::Setup() {
    if (_body)
        data.ForwardAngle = HeadingDegrees(_body->Forward());
}

void MovementModule::TranslateBody() {
    if (!_body)
        return;
    if (data.Target) {
        const Vec3 offset = *data.Target - _body->Position();
        // Beyond a stopping distance of zero or more the offset has length, so it can be
        // normalized.
        if (glm::length(offset) > data.StoppingDistance) {
            _body->SetVelocity(glm::normalize(offset) * GetSpeed());
        } else {
            _body->SetPosition(*data.Target);
            // With the target gone, the next call takes the other branch and stops the body.
            data.Target.reset();
        }
        data.ForwardAngle = HeadingDegrees(_body->Velocity());
    } else {
        _body->SetVelocity(Vec3(0.f));
    }
    HandleAnimation();
}

void MovementModule::HandleAnimation() {
    if (!animator)
        return;
    const Vec3 look = LookDirection();
    // The first call faces the look direction at once. Later ones turn by a limited step: 360
    // degrees a second over a 0.02 second frame allows 7.2 degrees.
    const Vec3 facing =
        _curTransformDirection ? RotateTowards(*_curTransformDirection, look, _turnSpeed * Time::Delta()) : look;
    _curTransformDirection = facing;
    _currentStrafeDirection = StrafeDirection(facing);
    _targetForwardDiff = AngleBetween(look, facing);
    // A zero vector has no direction to build a rotation from, so the model keeps the one it has.
    if (facing != Vec3(0.f))
        animator->Object().SetRotation(LookRotation(facing, Up));
    animator->SetFloat("Forward", _currentStrafeDirection->z);
    animator->SetFloat("Right", _currentStrafeDirection->x);
}

Vec3 MovementModule::LookDirection() const {
    const Vec3 position = animator->Object().Position();
    if (targetLookAt)
        return NormalizedOrZero(targetLookAt->Position() - position);
    if (data.Target)
        return NormalizedOrZero(*data.Target - position);
    return NormalizedOrZero(animator->Object().Rotation() * Forward);
}

Vec3 MovementModule::StrafeDirection(Vec3 facing) const {
    if (!data.Target)
        return Vec3(0.f);
    const Vec3 offset = *data.Target - animator->Object().Position();
    // Turns the world offset by the angle that brings the facing onto `Forward`, so a target
    // straight ahead comes out along `Forward`. The offset keeps its length.
    return AngleAxis(SignedAngle(facing, Forward, Up), Up) * offset;
}

} // namespace Drune
