/*
 * Lets a Batcher run without a graphics device and still count its draw calls.
 */
#pragma once

#include "engine/render/GraphicsDevice.h"

namespace Engine {

/// Takes a batcher's work and draws nothing.
struct NoDevice : GraphicsDevice {
    void AllocatePages(int) override {}
    void Upload(int, Vec2i, const Bitmap&) override {}
    void BeginFrame(Vec2i, Color) override {}
    void BeginView(const View&, const Lighting&) override {}
    void Draw(std::span<const Vertex>, const BatchState&) override {}
    int DrawMeshes(std::span<const LitVertex>, std::span<const std::uint32_t>, bool isBlended,
                   std::size_t outlined) override {
        // An opaque batch with outlined meshes counts as two calls; a blended batch, or one
        // without outlines, counts as one.
        return isBlended || outlined == 0 ? 1 : 2;
    }
};

} // namespace Engine
