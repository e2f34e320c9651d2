#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// An endless flat surface, such as the ground that a dragged piece follows.
struct Plane {
    Vec3 Normal = Up;
    /// Of the plane from the origin, along the normal.
    float Distance = 0.f;

    static Plane Through(Vec3 point, Vec3 normal) {
        const Vec3 unit = Normalized(normal);
        return {unit, glm::dot(unit, point)};
    }

    /// How far along the ray it is met, in units of the ray's direction; none for a ray along it or away from it.
    std::optional<float> Intersect(const Ray& ray) const {
        const float approach = glm::dot(Normal, ray.Direction);
        const float distance = approach != 0.f ? (Distance - glm::dot(Normal, ray.Origin)) / approach : -1.f;
        return distance >= 0.f ? std::optional(distance) : std::nullopt;
    }
};

} // namespace Engine
