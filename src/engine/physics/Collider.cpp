#include "engine/physics/Collider.h"

namespace Engine {
namespace {

std::vector<Collider*> running;

} // namespace

void Collider::OnEnable() {
    running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(running, this);
}

Vec3 Collider::WorldHalfSize() const {
    const OrientedBox box = WorldBox();
    return {box.ReachAlong(Right), box.ReachAlong(Up), box.ReachAlong(Forward)};
}

void Collider::SetIgnoresContacts(Collider& other, bool ignores) {
    std::erase(_ignored, Ref<const Collider>(other));
    std::erase(other._ignored, Ref<const Collider>(this));
    if (ignores)
        _ignored.emplace_back(other);
}

bool Collider::IgnoresContacts(const Collider& other) const {
    return std::ranges::count(_ignored, Ref(other)) > 0 || std::ranges::count(other._ignored, Ref(this)) > 0;
}

OrientedBox BoxCollider::WorldBox() const {
    return {Object().TransformPoint(Center), glm::abs(Size * Object().WorldScale()) / 2.f, Object().Rotation()};
}

OrientedBox SphereCollider::WorldBox() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Object().TransformPoint(Center), Vec3(Radius * std::max({scale.x, scale.y, scale.z}))};
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    const OrientedBox ball = WorldBox();
    return ball.Center + Normalized(point - ball.Center) * std::min(glm::distance(point, ball.Center), ball.HalfSize.x);
}

bool SphereCollider::Overlaps(const OrientedBox& box) const {
    const OrientedBox ball = WorldBox();
    return glm::distance(box.ClosestPoint(ball.Center), ball.Center) <= ball.HalfSize.x;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const OrientedBox ball = WorldBox();
    const float nearest = glm::dot(ball.Center - ray.Origin, ray.Direction);
    const float halfChordSquared = ball.HalfSize.x * ball.HalfSize.x - SqrLength(ray.PointAt(nearest) - ball.Center);
    if (halfChordSquared < 0.f || nearest + std::sqrt(halfChordSquared) < 0.f)
        return std::nullopt;
    return std::max(nearest - std::sqrt(halfChordSquared), 0.f);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerSet layers) {
    const Ray unitRay{ray.Origin, Normalized(ray.Direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : running) {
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
