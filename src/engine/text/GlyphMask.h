#pragma once

#include "engine/render/Picture.h"

struct FT_LibraryRec_;
struct FT_Outline_;

namespace Engine {

/// How much of each pixel a glyph covers. Outlines are given in 64ths of a pixel from the bottom left corner.
class GlyphMask {
public:
    explicit GlyphMask(Vec2i size) : _size(size), _coverage(std::size_t(size.x * size.y)) {}

    void Fill(FT_LibraryRec_* library, FT_Outline_& outline);
    /// Covers all within `radius` pixels of the outline, lowered by `drop`. It goes by distance because an offset curve
    /// turns inside out, and leaves a hole, wherever a letter's counter is narrower than the stroke.
    void Stroke(FT_Outline_& outline, float radius, float drop);

    Bitmap ToBitmap() const;

private:
    void StrokeSegment(Vec2 from, Vec2 to, float radius);

    Vec2i _size;
    /// The top row first.
    std::vector<std::uint8_t> _coverage;
};

} // namespace Engine
