#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Engine {

class Camera;
class Drawable;

struct Corner {
    /// In pixels.
    Vec2 Position;
    /// From (0, 0) at the picture's bottom left to (1, 1).
    Vec2 Uv;
    /// 1 over the depth under a perspective camera, else 1.
    float Nearness;
    /// The distance from the middle of the band of light, which ends at -1 and 1.
    float Shine;
};

/// The upright box of pixels around the corners.
Rect BoxAround(const std::array<Corner, 4>& corners);

/// The effects that the shader applies, each from 0 to 255.
struct QuadEffects {
    std::uint8_t Flash = 0, Glow = 0, Grey = 0, Additive = 0;

    bool operator==(const QuadEffects&) const = default;
};

struct Quad {
    /// Bottom left, bottom right, top right and top left, unless a clip has cut the quad.
    std::array<Corner, 4> Corners;
    const Picture* Source;
    /// None for a glyph.
    Sprite Shown;
    /// Not premultiplied.
    Pixel Tint;
    QuadEffects Look;

    Rect ScreenRect() const { return BoxAround(Corners); }
};

/// One frame as plain quads, from back to front. Building it needs no graphics device and rasterises nothing.
class DrawList {
public:
    Vec2i ScreenSize{0};
    /// The main camera's area, which has the background colour and which the world's quads stay within.
    Rect Viewport;
    Color Background = Colors::Black;
    std::vector<Quad> Quads;
    /// How many of the first quads are the world's.
    std::size_t WorldQuadCount = 0;

    /// Replaces the contents by the running scenes as they stand. Keep the list between frames, for its memory.
    void Build();
    /// Empties the list for painting by hand.
    void Reset(Vec2i screenSize, Color background);

private:
    struct Entry {
        std::uint64_t OrderAndDepth;
        std::uint32_t CreationIndex;
        Drawable* Subject;
    };

    void Gather(const Camera* camera);
    void Paint(std::vector<Entry>& entries, const Mat4& worldToScreen, const Rect& area);

    std::vector<Entry> _world;
    std::vector<Entry> _overlay;
};

} // namespace Engine
