/*
 * Keeps the enabled 3D colliders in one list and answers ray and box queries by testing them one
 * after another. Each shape works out its world box from its object's transform when asked, and
 * the sphere and capsule take their round volumes from that box. No shape is stored in world
 * space, so a query sees a moved object at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"

namespace Engine {
namespace {

// In the order in which they were enabled; an entry stays from OnEnable to OnDisable.
std::vector<Collider*> running;

} // namespace

void Collider::OnEnable() {
    ColliderBase::OnEnable();
    running.push_back(this);
}

void Collider::OnDisable() {
    ColliderBase::OnDisable();
    std::erase(running, this);
}

Vec3 Collider::WorldHalfSize() const {
    const OrientedBox box = WorldBox();
    return {box.ReachAlong(Right), box.ReachAlong(Up), box.ReachAlong(Forward)};
}

void Collider::SetIgnoresContacts(Collider& other, bool ignores) {
    // Clearing both sides first lets either collider lift what the other set, and leaves at most
    // one entry for the pair.
    std::erase(_ignored, Ref<const Collider>(other));
    std::erase(other._ignored, Ref<const Collider>(this));
    if (ignores)
        _ignored.emplace_back(other);
}

bool Collider::IgnoresContacts(const Collider& other) const {
    // Only the collider that the call was made on holds the entry, so both lists are searched.
    return std::ranges::count(_ignored, Ref(other)) > 0 || std::ranges::count(other._ignored, Ref(this)) > 0;
}

OrientedBox BoxCollider::WorldBox() const {
    // A mirrored object has a negative scale, which must not give a negative size.
    return {Object().TransformPoint(Center), glm::abs(Size * Object().WorldScale()) / 2.f, Object().Rotation()};
}

OrientedBox SphereCollider::WorldBox() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The largest scale counts on all axes, so it stays a ball: radius 0.5 under a scale of (1, 3,
    // 2) becomes 1.5.
    return {Object().TransformPoint(Center), Vec3(Radius * std::max({scale.x, scale.y, scale.z}))};
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    const OrientedBox ball = WorldBox();
    // The distance is capped at the radius, so a point outside lands on the surface and one inside
    // is not pushed out to it.
    return ball.Center + Normalized(point - ball.Center) * std::min(glm::distance(point, ball.Center), ball.HalfSize.x);
}

bool SphereCollider::Overlaps(const OrientedBox& box) const {
    const OrientedBox ball = WorldBox();
    return glm::distance(box.ClosestPoint(ball.Center), ball.Center) <= ball.HalfSize.x;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    return WorldVolume().Intersect(ray);
}

Volume SphereCollider::WorldVolume() const {
    const OrientedBox ball = WorldBox();
    return Volume::Ball(ball.Center, ball.HalfSize.x);
}

/// Scaled along its axis, and as much as the most across it.
OrientedBox CapsuleCollider::WorldBox() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const int axis = std::clamp(Direction, 0, 2);
    float across = 0.f;
    for (int other = 0; other < 3; ++other)
        across = other == axis ? across : std::max(across, scale[other]);
    Vec3 halfSize(Radius * across);
    // Never shorter than its two round ends; a lower height leaves a ball. Radius 0.5, height 2
    // and direction 1 under a scale of (1, 2, 3) give 1.5 across and max(2, 1.5) = 2 along.
    halfSize[axis] = std::max(Height * scale[axis] / 2.f, Radius * across);
    return {Object().TransformPoint(Center), halfSize, Object().Rotation()};
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
    const Volume capsule = WorldVolume();
    const Vec3 along = capsule.To - capsule.From;
    // A capsule that is only a ball has no axis to divide by, so its one core point is used.
    const float share =
        SqrLength(along) > 0.f ? Clamp01(glm::dot(point - capsule.From, along) / SqrLength(along)) : 0.f;
    const Vec3 core = capsule.From + along * share;
    return core + Normalized(point - core) * std::min(glm::distance(point, core), capsule.Radius);
}

bool CapsuleCollider::Overlaps(const OrientedBox& box) const {
    return WorldVolume().Touches(Volume::Cuboid(box));
}

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
    return WorldVolume().Intersect(ray);
}

Volume CapsuleCollider::WorldVolume() const {
    const OrientedBox box = WorldBox();
    const int axis = std::clamp(Direction, 0, 2);
    // Both sizes across the axis are equal, so the next axis serves as well as the other.
    const float radius = box.HalfSize[(axis + 1) % 3];
    Vec3 reach(0.f);
    // The core line ends one radius short of each tip: half sizes of 2 along and 1.5 across leave
    // 0.5 to either side of the center. WorldBox keeps this from going below zero.
    reach[axis] = box.HalfSize[axis] - radius;
    const Vec3 offset = box.Rotation * reach;
    return Volume::Capsule(box.Center - offset, box.Center + offset, radius);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerSet layers) {
    // With a unit direction, distances come out in world units and can be compared with
    // maxDistance.
    const Ray unitRay{ray.Origin, Normalized(ray.Direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : running) {
        const auto distance = layers.Contains(collider->Object().Layer()) ? collider->Intersect(unitRay) : std::nullopt;
        // A hit at exactly maxDistance counts. On a tie the collider that was enabled first stays.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->Distance))
            nearest = RayHit{collider, unitRay.PointAt(*distance), *distance};
    }
    return nearest;
}

std::optional<RayHit> Physics::Probe(Vec3 from, float length, LayerSet layers) {
    return Raycast({from, -Up}, length, layers);
}

std::optional<RayHit> Physics::RaycastAny(const Ray& ray, float maxDistance, LayerSet layers) {
    const Ray unitRay{ray.Origin, Normalized(ray.Direction)};
    // The 3D hit is the one to beat, so a 2D collider at the same distance loses to it.
    std::optional<RayHit> nearest = Raycast(unitRay, maxDistance, layers);
    for (Collider2D* collider : World2D::Get().Colliders) {
        const auto distance = layers.Contains(collider->Object().Layer()) ? collider->Intersect(unitRay) : std::nullopt;
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->Distance))
            nearest = RayHit{collider, unitRay.PointAt(*distance), *distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapBox(const OrientedBox& box, LayerSet layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : running)
        if (layers.Contains(collider->Object().Layer()) && collider->Overlaps(box))
            found.emplace_back(collider);
    return found;
}

} // namespace Engine
