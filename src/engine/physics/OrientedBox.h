#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// A turned box in the world.
struct OrientedBox {
    Vec3 Center{0.f};
    Vec3 HalfSize{0.f};
    Quat Rotation = NoRotation;

    /// How far the box reaches from its centre along a unit direction.
    float ReachAlong(Vec3 direction) const;
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const OrientedBox& other) const;
    /// How far along the ray it is first met; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace Engine
