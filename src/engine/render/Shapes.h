#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// The parametric parts that models are built of. Each adds its triangles to a mesh, placed by a matrix and in one
/// colour. Sizes are whole sizes, not halves; round shapes stand on their base at the origin unless said otherwise.
namespace Engine::Shapes {

struct Placement {
    Mat4 Matrix{1.f};
    Pixel Tint{255, 255, 255, 255};
};

/// Centred on the origin.
void Box(Mesh& mesh, const Placement& placement, Vec3 size);
/// Centred on the origin, its edges rounded by the radius.
void RoundedBox(Mesh& mesh, const Placement& placement, Vec3 size, float radius, int segments);
/// Turns an outline of (radius, height) points, from the bottom up, around the y axis. Bends sharper than about 40°
/// stay hard edges; gentler ones are shaded smooth.
void Lathe(Mesh& mesh, const Placement& placement, std::span<const Vec2> outline, int segments);
void Cylinder(Mesh& mesh, const Placement& placement, float radius, float height, int segments);
void Cone(Mesh& mesh, const Placement& placement, float radius, float height, int segments);
/// Centred on the origin.
void Sphere(Mesh& mesh, const Placement& placement, float radius, int segments);
/// Its whole height, ends included.
void Capsule(Mesh& mesh, const Placement& placement, float radius, float height, int segments);
/// A flat outline in x and y, counter-clockwise, made `depth` thick along z around the origin.
void Extrude(Mesh& mesh, const Placement& placement, std::span<const Vec2> outline, float depth);

} // namespace Engine::Shapes
