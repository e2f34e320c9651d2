#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vec3 Position{0.f};
    /// For the light: split at hard edges, so that flat faces stay flat.
    Vec3 Normal{0.f, 1.f, 0.f};
    /// For the ink outline: the same at every vertex of a place, so that the outline has no gaps at hard edges.
    Vec3 OutlineNormal{0.f, 1.f, 0.f};
    /// Straight alpha.
    Pixel Tint{255, 255, 255, 255};
};

/// Triangles in an object's own space, counter-clockwise when seen from the front.
struct Mesh {
    std::string Name;
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Around all vertices, as `Finish` found it; a mesh that was never finished is never left out of a view.
    std::optional<Bounds> Box;
    /// Whether it gets the ink outline. A large shape seen face on, such as a backdrop or a floor, needs none, and
    /// skipping it spares the software renderer a second pass over the pixels it covers.
    bool HasOutline = true;

    /// Works out what drawing needs once the triangles are made: for every vertex the mean direction of the faces that
    /// meet at its place, for the outline, and the box, to leave out what a camera cannot see.
    void Finish();
};

using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace Engine
