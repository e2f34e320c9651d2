/*
 * Check enables the collider, collects what its box overlaps and passes that to DelayCollision.
 * This ignores contacts with those targets and starts a routine. The routine tests once a frame
 * whether the first target is far enough away, then restores the contacts of all.
 */
#include "framework/utils/CollisionDelay.h"

#include "framework/utils/DruneMath.h"

namespace Drune {

namespace {

constexpr float CheckRadius = 1.f;

} // namespace

void CollisionDelay::Check() {
    _collider->SetEnabled(true);
    const SceneObject& body = _collider->Object();
    // The box takes half extents, and a mirrored body has a negative scale, hence the absolute
    // value.
    const OrientedBox box{body.Position(), glm::abs(GetColliderSize() * body.LocalScale()), body.Rotation()};
    std::vector<Ref<Collider>> overlapped = Physics::OverlapBox(box, _layerMask);
    // The query can find the body's own collider, which must not become the target that is
    // watched.
    std::erase(overlapped, _collider);
    DelayCollision(std::move(overlapped), CheckRadius);
}

void CollisionDelay::DelayCollision(std::vector<Ref<Collider>> targetColliders, float radius) {
    _targetColliders = std::move(targetColliders);
    _targetRadius = radius;
    SetIgnoresTargets(true);
    StartRoutine(Release());
}

Vec3 CollisionDelay::GetColliderSize() const {
    if (const auto* box = _collider.As<BoxCollider>())
        return box->Size / 2.f;
    if (const auto* sphere = _collider.As<SphereCollider>())
        return Vec3(sphere->Radius);
    return _collider->WorldHalfSize();
}

Routine CollisionDelay::Release() {
    // Half the collider's diagonal on the ground is added to the radius: half sizes of 3 and 4
    // give 5, so a radius of 1 makes a reach of 6.
    const float reach = _targetRadius + DruneMath::DistanceXZ(Vec3(0.f), _collider->WorldHalfSize());
    while (!IsClearOfFirstTarget(reach))
        co_await NextFrame();
    SetIgnoresTargets(false);
    if (_selfDestroy)
        DestroyComponent(this);
}

bool CollisionDelay::IsClearOfFirstTarget(float reach) const {
    // With no first target, or one that is gone, the wait ends at once.
    if (_targetColliders.empty() || !_targetColliders.front())
        return true;
    const Vec3 target = _targetColliders.front()->Object().Position();
    return DruneMath::SqrDistanceXZ(target, _collider->ClosestPoint(target)) >= reach * reach;
}

void CollisionDelay::SetIgnoresTargets(bool ignores) {
    for (const Ref<Collider>& target : _targetColliders)
        if (target)
            _collider->SetIgnoresContacts(*target, ignores);
}

} // namespace Drune
