#include "engine/render/Mesh.h"

#include <atomic>

#include <map>

namespace Engine {
namespace {

/// Vertices this close together count as one place.
constexpr float PlaceGrid = 1e-4f;

std::array<std::int64_t, 3> PlaceOf(Vec3 position) {
    const Vec3 cell = glm::round(position / PlaceGrid);
    return {std::int64_t(cell.x), std::int64_t(cell.y), std::int64_t(cell.z)};
}

} // namespace

void Mesh::Finish() {
    static std::atomic<std::uint64_t> lastSerial{0};
    Serial = ++lastSerial;
    if (!Vertices.empty()) {
        Box = Bounds{Vertices[0].Position, Vertices[0].Position};
        for (const MeshVertex& vertex : Vertices)
            Box->Encapsulate(vertex.Position);
    }
    std::map<std::array<std::int64_t, 3>, Vec3> sums;
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vec3 a = Vertices[Indices[i]].Position, b = Vertices[Indices[i + 1]].Position,
                   c = Vertices[Indices[i + 2]].Position;
        const Vec3 edgeA = b - a, edgeB = c - a;
        // Counter-clockwise on screen with z away: the face looks against this cross product.
        const Vec3 facing = glm::cross(edgeB, edgeA);
        if (glm::length(facing) < 1e-12f)
            continue;
        // Each face counts by its angle at the vertex, so that finely cut faces do not outweigh broad ones.
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 here = Vertices[Indices[i + corner]].Position;
            const Vec3 toNext = Vertices[Indices[i + (corner + 1) % 3]].Position - here;
            const Vec3 toLast = Vertices[Indices[i + (corner + 2) % 3]].Position - here;
            if (glm::length(toNext) < 1e-9f || glm::length(toLast) < 1e-9f)
                continue;
            const float angle =
                std::acos(std::clamp(glm::dot(glm::normalize(toNext), glm::normalize(toLast)), -1.f, 1.f));
            sums[PlaceOf(here)] += glm::normalize(facing) * angle;
        }
    }
    for (MeshVertex& vertex : Vertices) {
        const auto sum = sums.find(PlaceOf(vertex.Position));
        vertex.OutlineNormal =
            sum != sums.end() && glm::length(sum->second) > 1e-6f ? glm::normalize(sum->second) : vertex.Normal;
    }
}

} // namespace Engine
