#pragma once

#include "engine/render/DrawList.h"

#include <array>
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
    float Depth;
};

/// A mesh's vertex in the world, lit, with all that its instance adds.
struct LitVertex {
    Vec3 Position;
    Vec3 OutlineNormal;
    /// Premultiplied, fog included.
    Pixel Shade;
    /// How much of the fog's colour covers the ink of the outline here, from 0 to 255.
    std::uint8_t Fog;
    std::array<std::uint8_t, 3> Unused;
};

/// How a run of quads is drawn.
struct BatchState {
    /// In pixels.
    Rect Scissor;
    bool IsBlended = true;
    /// Hidden behind the meshes of the view, without hiding anything itself.
    bool IsDepthTested = false;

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
    /// Fills the screen with the colour.
    virtual void BeginFrame(Vec2i screenSize, Color background) = 0;
    /// Fills the view's viewport with its background, if it asks for that, and readies its depths and light.
    virtual void BeginView(const View& view, const Lighting& light) = 0;
    /// Four vertices to a quad.
    virtual void Draw(std::span<const Vertex> vertices, const BatchState& state) = 0;
    /// Triangles of the current view, front faces only. The first `outlined` indices of opaque ones get an ink
    /// outline, which takes a draw of its own. Gives the number of draws.
    virtual int DrawMeshes(std::span<const LitVertex> vertices, std::span<const std::uint32_t> indices, bool isBlended,
                           std::size_t outlined) = 0;
};

} // namespace Engine
