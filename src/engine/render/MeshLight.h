#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// Lights a mesh's vertices as the drawings are shaded: a base colour, a soft step to one shade where the faces turn
/// from the light, a narrow highlight where it falls straight on them, and fog with distance. Done once per vertex on
/// the processor, which software drivers would otherwise do once for every corner of every triangle, and twice with the
/// outline.
class MeshLight {
public:
    /// What one instance adds to all its vertices.
    struct Instance {
        Color Tint;
        Color Emission;
        float Flash;
    };

    MeshLight(const Lighting& light, Vec3 eye);

    Instance For(const MeshDraw& draw) const;
    /// Premultiplied. The normal is in the world, of any length.
    Pixel Shade(const Instance& instance, const MeshVertex& vertex, Vec3 normal, Vec3 position) const;
    /// From 0 to 255.
    std::uint8_t FogAt(Vec3 position) const;

private:
    float FogShareAt(Vec3 position) const;

    Lighting _light;
    Vec3 _eye;
    Vec3 _towardsLight;
};

} // namespace Engine
