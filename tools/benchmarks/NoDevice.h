#pragma once

#include "engine/render/GraphicsDevice.h"

namespace Engine {

/// Takes a batcher's work and draws nothing.
struct NoDevice : GraphicsDevice {
    void AllocatePages(int) override {}
    void Upload(int, Vec2i, const Bitmap&) override {}
    void BeginFrame(Vec2i, const Rect&, Color) override {}
    void Draw(std::span<const Vertex>, const BatchState&) override {}
};

} // namespace Engine
