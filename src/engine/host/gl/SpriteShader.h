#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The one program that draws everything. Its inputs are the members of `Vertex`, in their order.
class SpriteShader {
public:
    /// Throws `std::runtime_error` with the driver's message when it does not build.
    SpriteShader();
    SpriteShader(const SpriteShader&) = delete;
    SpriteShader& operator=(const SpriteShader&) = delete;
    ~SpriteShader();

    void Use(Vec2i screenSize) const;

private:
    unsigned _program;
};

} // namespace Engine
