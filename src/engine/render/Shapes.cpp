/*
 * Appends the triangles of simple solids to a mesh. All vertices and triangles pass through
 * `Builder`, which applies the placement's matrix and tint and settles the winding. Cylinder,
 * cone, sphere and capsule only draw an outline and leave the surface to `Lathe`, while the boxes
 * and `Extrude` lay out their own faces. Nothing here clears the mesh, so several shapes can be
 * gathered in one; for that reason indices count from the number of vertices already there.
 */
#include "engine/render/Shapes.h"

#include <numbers>
#include <numeric>

namespace Engine::Shapes {
namespace {

/// Bends gentler than this are shaded as one smooth surface.
const float SmoothBendCosine = std::cos(glm::radians(40.f));

struct Builder {
    Mesh& Target;
    const Placement& Place;
    // The inverse transpose keeps normals at right angles to their surface under an uneven scale.
    // With x doubled, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is made a unit again.
    glm::mat3 NormalTurn = glm::transpose(glm::inverse(glm::mat3(Place.Matrix)));
    // A mirroring matrix already reverses the winding, so `Triangle` must then leave out its own
    // swap.
    bool IsMirrored = glm::determinant(glm::mat3(Place.Matrix)) < 0.f;

    std::uint32_t Add(Vec3 position, Vec3 normal) {
        const Vec3 turned = NormalTurn * normal;
        // A normal without length cannot be normalised and would give NaN, so it becomes `Up`.
        const Vec3 unit = glm::length(turned) > 0.f ? glm::normalize(turned) : Up;
        Target.Vertices.push_back({Vec3(Place.Matrix * glm::vec4(position, 1.f)), unit, unit, Place.Tint});
        return std::uint32_t(Target.Vertices.size() - 1);
    }

    /// The shapes give their corners so that the cross product of the first two edges points out, which with z away
    /// is clockwise seen from the front; they are turned around here.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Where an outline meets the axis, or a rounding has no room, two corners fall together: such a triangle
        // covers nothing and would only cost the renderer its setup.
        const auto same = [this](std::uint32_t p, std::uint32_t q) {
            return Target.Vertices[p].Position == Target.Vertices[q].Position;
        };
        // Positions are compared after placement and exactly, so corners with different indices
        // are still recognised as one point.
        if (same(a, b) || same(b, c) || same(a, c))
            return;
        if (!IsMirrored)
            std::swap(b, c);
        Target.Indices.insert(Target.Indices.end(), {a, b, c});
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // The corners go round the face in order and are split along a–c. When two neighbours
        // coincide, one of the two triangles is left.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

float Angle(int step, int steps) {
    return 2.f * std::numbers::pi_v<float> * float(step) / float(steps);
}

/// Samples along one axis of a rounded box: close together in the rounding, none across the flat middle.
std::vector<float> RoundedSamples(float half, float radius, int segments) {
    // The samples rise from -half to half, `segments` + 1 on each side. Half 2, radius 1 and 2
    // segments give -2, -1.71, -1, 1, 1.71 and 2.
    std::vector<float> samples;
    for (int k = 0; k <= segments; ++k)
        samples.push_back(-half + radius -
                          radius * std::cos(float(k) / float(segments) * std::numbers::pi_v<float> / 2.f));
    for (int k = segments; k >= 0; --k)
        samples.push_back(half - radius +
                          radius * std::cos(float(k) / float(segments) * std::numbers::pi_v<float> / 2.f));
    return samples;
}

/// The unit normal of an outline's segment, pointing away from the axis for an outline drawn from the bottom up.
Vec2 OutwardOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // This is the right-hand side of the direction of travel: from (1, 0) up to (1, 2) gives (1,
    // 0). Points that coincide have no direction and get (1, 0) as well.
    return glm::length(along) > 0.f ? glm::normalize(Vec2(along.y, -along.x)) : Vec2(1.f, 0.f);
}

} // namespace

void Box(Mesh& mesh, const Placement& placement, Vec3 size) {
    Builder builder{mesh, placement};
    const Vec3 half = size / 2.f;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            Vec3 normal(0.f);
            normal[axis] = side;
            // Two directions across the face, whose cross product points out of it.
            Vec3 u(0.f), v(0.f);
            u[(axis + 1) % 3] = 1.f;
            v[(axis + 2) % 3] = 1.f;
            // For the far side of z, u becomes y and v becomes x, and y × x points to -z as
            // needed.
            if (side < 0.f)
                std::swap(u, v);
            const Vec3 center = normal * half;
            const auto corner = [&](float a, float b) { return builder.Add(center + (u * a + v * b) * half, normal); };
            // Each face has four vertices of its own, 24 in all, so that the edges stay sharp.
            // Each call returns the index of the vertex it added, so the order in which the
            // arguments are evaluated does not matter.
            builder.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
}

void RoundedBox(Mesh& mesh, const Placement& placement, Vec3 size, float radius, int segments) {
    // A rounding can take up at most half the shortest side: for a size of (4, 2, 1), a radius of
    // 0.8 becomes 0.5. No side may be negative, since `std::clamp` needs a lower bound that is not
    // above the upper.
    radius = std::clamp(radius, 0.f, std::min({size.x, size.y, size.z}) / 2.f);
    segments = std::max(segments, 1);
    Builder builder{mesh, placement};
    const Vec3 half = size / 2.f, inner = half - radius;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3;
            if (side < 0.f)
                std::swap(uAxis, vAxis);
            const std::vector<float> us = RoundedSamples(half[uAxis], radius, segments);
            const std::vector<float> vs = RoundedSamples(half[vAxis], radius, segments);
            const auto first = std::uint32_t(mesh.Vertices.size());
            for (float v : vs)
                for (float u : us) {
                    Vec3 surface(0.f);
                    surface[axis] = side * half[axis];
                    surface[uAxis] = u;
                    surface[vAxis] = v;
                    // `core` is the nearest point of the box shrunk by the radius, and the vertex
                    // is set one radius away from it. For size 2 and radius 0.5, the corner (1, 1,
                    // 1) has its core at (0.5, 0.5, 0.5) and moves to about 0.79 on each axis,
                    // while points on the flat middle stay where they are.
                    const Vec3 core = glm::clamp(surface, -inner, inner);
                    const Vec3 out = surface - core;
                    const Vec3 normal = glm::length(out) > 0.f ? glm::normalize(out) : Vec3(0.f);
                    builder.Add(radius > 0.f ? core + normal * radius : surface, radius > 0.f ? normal : out);
                }
            const auto width = std::uint32_t(us.size());
            for (std::uint32_t row = 0; row + 1 < vs.size(); ++row)
                for (std::uint32_t column = 0; column + 1 < width; ++column) {
                    // Vertices lie in rows along u, so the next row is `width` further on. Going
                    // along u first and then v makes the face point out.
                    const std::uint32_t a = first + row * width + column;
                    builder.Quad(a, a + 1, a + 1 + width, a + width);
                }
        }
}

void Lathe(Mesh& mesh, const Placement& placement, std::span<const Vec2> outline, int segments) {
    segments = std::max(segments, 3);
    Builder builder{mesh, placement};
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[i + 1];
        // A repeated point spans no surface and gives no direction for a normal.
        if (from == to)
            continue;
        const Vec2 own = OutwardOf(from, to);
        // Each end is smooth with the neighbouring segment when the bend there is gentle.
        const auto endNormal = [&](std::size_t before, std::size_t after) {
            // The first and last segments have no neighbour at their outer end and keep their own
            // normal there.
            if (after >= outline.size() || before >= outline.size())
                return own;
            const Vec2 other = OutwardOf(outline[before], outline[after]);
            // Between a cylinder's base and its side the cosine is 0, below the limit of about
            // 0.77, so the edge stays sharp. Gentler bends share the mean normal, and as the
            // neighbouring segment computes the same one, no seam shows.
            return glm::dot(own, other) >= SmoothBendCosine ? glm::normalize(own + other) : own;
        };
        const Vec2 fromNormal = i == 0 ? own : endNormal(i - 1, i);
        const Vec2 toNormal = endNormal(i + 1, i + 2);
        // Each segment adds its own vertices at both ends, since a sharp bend needs two normals at
        // one point.
        const auto first = std::uint32_t(mesh.Vertices.size());
        // One step more than there are segments closes the ring: the last pair lies where the
        // first does but has its own indices.
        for (int step = 0; step <= segments; ++step) {
            const float angle = Angle(step, segments);
            const Vec3 around(std::sin(angle), 0.f, std::cos(angle));
            for (const auto& [point, normal] : {std::pair(from, fromNormal), std::pair(to, toNormal)})
                builder.Add(around * point.x + Vec3(0.f, point.y, 0.f), around * normal.x + Vec3(0.f, normal.y, 0.f));
        }
        for (std::uint32_t step = 0; step < std::uint32_t(segments); ++step) {
            // Vertices alternate between the lower and the upper end, so a + 2 is the next step
            // around and a + 1 is the point above.
            const std::uint32_t a = first + 2 * step;
            builder.Quad(a, a + 2, a + 3, a + 1);
        }
    }
}

void Cylinder(Mesh& mesh, const Placement& placement, float radius, float height, int segments) {
    // The outline begins and ends on the axis, which closes the base and the top, and it runs from
    // the bottom up so that the normals point out. The solid stands on y = 0 and is not centred.
    const std::array<Vec2, 4> outline{Vec2(0.f), Vec2(radius, 0.f), Vec2(radius, height), Vec2(0.f, height)};
    Lathe(mesh, placement, outline, segments);
}

void Cone(Mesh& mesh, const Placement& placement, float radius, float height, int segments) {
    const std::array<Vec2, 3> outline{Vec2(0.f), Vec2(radius, 0.f), Vec2(0.f, height)};
    Lathe(mesh, placement, outline, segments);
}

void Sphere(Mesh& mesh, const Placement& placement, float radius, int segments) {
    std::vector<Vec2> outline;
    // Rings bend by 180 degrees over their number, so from 10 segments on (5 rings, 36 degrees)
    // `Lathe` shades them smoothly; with fewer, the edges between rings show.
    const int rings = std::max(segments / 2, 2);
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = std::numbers::pi_v<float> * float(ring) / float(rings);
        outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    Lathe(mesh, placement, outline, segments);
}

void Capsule(Mesh& mesh, const Placement& placement, float radius, float height, int segments) {
    // At half the height the two caps meet and leave no straight side: height 2 with radius 3
    // becomes a sphere of radius 1.
    radius = std::min(radius, height / 2.f);
    std::vector<Vec2> outline;
    const int rings = std::max(segments / 4, 2);
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = std::numbers::pi_v<float> / 2.f * float(ring) / float(rings);
        outline.emplace_back(radius * std::sin(angle), radius - radius * std::cos(angle));
    }
    // The upper cap starts at full radius, and the step to it from the end of the lower cap forms
    // the straight side.
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = std::numbers::pi_v<float> / 2.f * float(ring) / float(rings);
        outline.emplace_back(radius * std::cos(angle), height - radius + radius * std::sin(angle));
    }
    Lathe(mesh, placement, outline, segments);
}

void Extrude(Mesh& mesh, const Placement& placement, std::span<const Vec2> outline, float depth) {
    // The outline must run anticlockwise seen from +z: both the ear test and the outward normals
    // of the walls rely on it.
    if (outline.size() < 3)
        return;
    Builder builder{mesh, placement};
    const float half = depth / 2.f;
    // Caps, by cutting off ears one at a time.
    for (const float side : {-1.f, 1.f}) {
        const auto first = std::uint32_t(mesh.Vertices.size());
        for (const Vec2 point : outline)
            builder.Add(Vec3(point, side * half), Vec3(0.f, 0.f, side));
        std::vector<std::uint32_t> left(outline.size());
        // `left` holds positions in the outline, not in the mesh; `first` is added when a triangle
        // is made.
        std::iota(left.begin(), left.end(), 0u);
        const auto cross = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const Vec2 ab = outline[b] - outline[a], ac = outline[c] - outline[a];
            return ab.x * ac.y - ab.y * ac.x;
        };
        const auto isInside = [&](std::uint32_t p, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            // The comparisons are strict, so a point lying exactly on an edge does not keep an ear
            // from being cut.
            return cross(a, b, p) > 0.f && cross(b, c, p) > 0.f && cross(c, a, p) > 0.f;
        };
        // The limit ends the search on outlines where no ear is left, such as ones that cross
        // themselves. A square is done in two tries: corner 0 goes with triangle 3, 0, 1, then
        // corner 2 with 1, 2, 3.
        for (std::size_t guard = 0; left.size() > 2 && guard < outline.size() * outline.size(); ++guard) {
            const std::size_t count = left.size();
            const std::size_t i = guard % count;
            // Adding `count` before subtracting keeps the unsigned index from wrapping at i = 0.
            const std::uint32_t a = left[(i + count - 1) % count], b = left[i], c = left[(i + 1) % count];
            const bool isEar = cross(a, b, c) > 0.f && std::ranges::none_of(left, [&](std::uint32_t p) {
                                   return p != a && p != b && p != c && isInside(p, a, b, c);
                               });
            if (!isEar)
                continue;
            // Seen from behind, the back cap's triangles turn the other way.
            if (side > 0.f)
                builder.Triangle(first + a, first + b, first + c);
            else
                builder.Triangle(first + a, first + c, first + b);
            left.erase(left.begin() + std::ptrdiff_t(i));
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first, which closes the wall.
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec2 out = OutwardOf(from, to);
        const Vec3 normal(out, 0.f);
        // Each wall has four vertices with one flat normal, so even gentle bends show an edge,
        // unlike in `Lathe`.
        builder.Quad(builder.Add(Vec3(from, half), normal), builder.Add(Vec3(from, -half), normal),
                     builder.Add(Vec3(to, -half), normal), builder.Add(Vec3(to, half), normal));
    }
}

} // namespace Engine::Shapes
