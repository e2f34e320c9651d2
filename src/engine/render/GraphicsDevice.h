#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace Engine {

struct Vertex {
    Vec2 Position;
    float Nearness;
    float Shine;
    /// The place on an atlas page, and the page.
    Vec3 Texel;
    Pixel Tint;
    QuadEffects Look;
};

/// How a run of quads is drawn.
struct BatchState {
    /// In pixels.
    Rect Scissor;
    bool IsBlended = true;

    bool operator==(const BatchState&) const = default;
};

/// The little that the renderer asks of a graphics card.
class GraphicsDevice {
public:
    static constexpr std::size_t MaxQuadsPerDraw = 16384;

    virtual ~GraphicsDevice() = default;

    /// Makes room for that many atlas pages, forgetting what they held.
    virtual void AllocatePages(int count) = 0;
    virtual void Upload(int page, Vec2i corner, const Bitmap& bitmap) = 0;
    /// Fills the viewport with the colour and the rest of the screen with black.
    virtual void BeginFrame(Vec2i screenSize, const Rect& viewport, Color background) = 0;
    /// Four vertices to a quad.
    virtual void Draw(std::span<const Vertex> vertices, const BatchState& state) = 0;
};

} // namespace Engine
