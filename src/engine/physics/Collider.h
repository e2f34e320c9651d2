#pragma once

#include "engine/physics/ColliderBase.h"
#include "engine/scene/Clone.h"

namespace Engine {

/// A 3D shape that rays and overlap queries meet, on its object's layer; triggers included.
class Collider : public ColliderBase {
public:
    /// In the object's own space.
    Vec3 Center{0.f};

    virtual OrientedBox WorldBox() const = 0;
    virtual Vec3 ClosestPoint(Vec3 point) const { return WorldBox().ClosestPoint(point); }
    virtual bool Overlaps(const OrientedBox& box) const { return WorldBox().Overlaps(box); }
    virtual std::optional<float> Intersect(const Ray& ray) const { return WorldBox().Intersect(ray); }
    /// Half the size of the upright box around it.
    virtual Vec3 WorldHalfSize() const;
    Volume WorldVolume() const override { return Volume::Cuboid(WorldBox()); }

    /// Holds for both colliders.
    void SetIgnoresContacts(Collider& other, bool ignores);
    bool IgnoresContacts(const Collider& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<const Collider>> _ignored;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 Size;

    explicit BoxCollider(Vec3 size = Vec3(1.f), Vec3 center = Vec3(0.f)) : Size(size) { Center = center; }

    OrientedBox WorldBox() const override;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float Radius;

    explicit SphereCollider(float radius = 0.5f) : Radius(radius) {}

    OrientedBox WorldBox() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    bool Overlaps(const OrientedBox& box) const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    Volume WorldVolume() const override;
};

/// A cylinder with rounded ends.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    float Radius;
    /// From end to end, the ends included.
    float Height;
    /// The axis of the object's own space along which it stands: 0 for x, 1 for y, 2 for z.
    int Direction;

    explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, int direction = 1)
        : Radius(radius), Height(height), Direction(direction) {}

    OrientedBox WorldBox() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    bool Overlaps(const OrientedBox& box) const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    Volume WorldVolume() const override;
};

struct RayHit {
    Ref<ColliderBase> Shape;
    Vec3 Point;
    float Distance;

    SceneObject& Object() const { return Shape->Object(); }
};

/// Queries over the running colliders, where their objects stand at this moment.
namespace Physics {

/// The nearest hit of a 3D collider. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerSet layers = LayerSet::All());
/// A ray straight down.
std::optional<RayHit> Probe(Vec3 from, float length, LayerSet layers = LayerSet::All());
/// The nearest hit of a collider of either kind: what a press along the ray reaches. A 2D collider is met where the
/// ray crosses the depth of its object.
std::optional<RayHit> RaycastAny(const Ray& ray, float maxDistance, LayerSet layers = LayerSet::All());
std::vector<Ref<Collider>> OverlapBox(const OrientedBox& box, LayerSet layers = LayerSet::All());

} // namespace Physics
} // namespace Engine
