#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// Lights meshes in the world and draws their ink outlines. Its inputs are the members of `LitVertex`, in their order.
class MeshShader {
public:
    /// Throws `std::runtime_error` with the driver's message when it does not build.
    MeshShader();
    MeshShader(const MeshShader&) = delete;
    MeshShader& operator=(const MeshShader&) = delete;
    ~MeshShader();

    void SetView(Vec2i screenSize, const View& view, const Lighting& light);
    /// With a width, the next draw is the outline.
    void Use(float outlinePixels) const;

private:
    int Location(const char* name) const;

    unsigned _program;
};

} // namespace Engine
