#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels with premultiplied alpha, the top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {}) : Size(size), Pixels(std::size_t(size.x * size.y), fill) {}

    Pixel& At(int x, int y) { return Pixels[std::size_t(y * Size.x + x)]; }
    Pixel At(int x, int y) const { return Pixels[std::size_t(y * Size.x + x)]; }

    Vec2i Size{0};
    std::vector<Pixel> Pixels;
};

/// Where a picture lies in the atlas.
struct AtlasSlot {
    /// The slot is void unless this is the atlas's own generation.
    int Generation = 0;
    int Page = 0;
    /// The texture coordinates of the picture's bottom left corner, and the way from there to its top right one.
    Vec2 Origin{0.f};
    Vec2 Span{0.f};
    bool IsOpaque = false;
};

/// Something that quads show: a sprite at one size, or a glyph. It must outlive the draw lists that name it.
class Picture {
public:
    virtual ~Picture() = default;

    /// Called when the picture first reaches a screen, and again after the atlas was emptied. The atlas repeats the
    /// outermost pixels around it, so a shape with soft edges brings a clear margin of its own.
    virtual Bitmap Rasterise() const = 0;

private:
    friend class Atlas;

    mutable AtlasSlot _slot;
};

} // namespace Engine
