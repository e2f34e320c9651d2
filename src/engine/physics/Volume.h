#pragma once

#include "engine/physics/OrientedBox.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// The room that a collider takes up at one moment, in world units: a segment widened by a radius (a sphere, a capsule
/// or a circle) or a turned box. A flat one stands for a 2D collider: it lies at z = 0, so that depth makes no
/// difference, and it meets only flat ones.
struct Volume {
    enum class Form : std::uint8_t { Rounded, Box };

    Form Shape = Form::Rounded;
    bool IsFlat = false;
    /// The segment of a rounded volume; a ball's ends coincide.
    Vec3 From{0.f}, To{0.f};
    float Radius = 0.f;
    OrientedBox Box;

    static Volume Ball(Vec3 center, float radius) { return Capsule(center, center, radius); }
    static Volume Capsule(Vec3 from, Vec3 to, float radius);
    static Volume Cuboid(const OrientedBox& box);
    /// Lays it on the plane z = 0.
    Volume Flattened() const;

    Vec3 Center() const;
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
    /// Half its narrowest width: a mover that steps no further than the sum of two such widths cannot pass through.
    float HalfWidth() const;
    Volume Moved(Vec3 offset) const;
    /// Half the size of the upright box around it.
    Vec3 Reach() const;
    bool Touches(const Volume& other) const;
    /// How far along a ray of unit direction it is first met; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace Engine
