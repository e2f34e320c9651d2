#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// Draws lit meshes in the world, and their ink outlines. Its inputs are the members of `LitVertex`, in their order.
class MeshShader {
public:
    /// Throws `std::runtime_error` with the driver's message when it does not build.
    MeshShader();
    MeshShader(const MeshShader&) = delete;
    MeshShader& operator=(const MeshShader&) = delete;
    ~MeshShader();

    void SetView(Vec2i screenSize, const View& view, const Lighting& light);
    void UseLit() const;
    void UseOutline() const;

private:
    unsigned _lit;
    unsigned _outline;
};

} // namespace Engine
