/*
 * Draws an outline as coverage, one byte per pixel. Filling is left to FreeType's rasteriser;
 * stroking flattens the outline into segments and goes by the distance of pixels to them. Both
 * write to the same buffer, and a stroke only raises values, so strokes can be laid over a fill
 * and over each other.
 */
#include "engine/text/GlyphMask.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Engine {
namespace {

/// An outline as straight segments, in pixels.
class Polyline {
public:
    explicit Polyline(FT_Outline& outline) {
        // FreeType calls these for the pieces of the outline and closes the contours itself; a
        // result other than 0 would stop it.
        const FT_Outline_Funcs steps{Move, Line, Conic, Cubic, 0, 0};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    std::vector<std::pair<Vec2, Vec2>> Segments;

private:
    using Point = const FT_Vector*;

    static Vec2 Pixels(Point point) { return Vec2(point->x, point->y) / 64.f; }
    static Polyline& Of(void* self) { return *static_cast<Polyline*>(self); }

    static int Move(Point to, void* self) {
        Of(self)._pen = Pixels(to);
        return 0;
    }

    static int Line(Point to, void* self) {
        Of(self).LineTo(Pixels(to));
        return 0;
    }

    static int Conic(Point control, Point to, void* self) {
        const Vec2 middle = Pixels(control);
        // The same curve as a cubic: its inner points lie two thirds of the way from the ends to
        // the control point. From 0 over 3 to 9 they are 2 and 5.
        Of(self).CurveTo(Lerp(middle, Of(self)._pen, 1.f / 3.f), Lerp(middle, Pixels(to), 1.f / 3.f), Pixels(to));
        return 0;
    }

    static int Cubic(Point first, Point second, Point to, void* self) {
        Of(self).CurveTo(Pixels(first), Pixels(second), Pixels(to));
        return 0;
    }

    void LineTo(Vec2 to) { Segments.emplace_back(std::exchange(_pen, to), to); }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = _pen;
        // The count grows with the square root of the length: 25 pixels by way of the first
        // control point give 6 pieces. There is at least one, so the division below is never by
        // zero.
        const int count = 1 + int(std::sqrt(glm::distance(from, first) + glm::distance(first, to)));
        for (int i = 1; i <= count; ++i) {
            const float t = float(i) / float(count);
            const float s = 1.f - t;
            LineTo(s * s * s * from + 3.f * s * t * (s * first + t * second) + t * t * t * to);
        }
    }

    Vec2 _pen{0.f};
};

} // namespace

void GlyphMask::Fill(FT_Library library, FT_Outline& outline) {
    // A positive pitch tells FreeType that the top row comes first, as it does in the buffer.
    const FT_Bitmap target{.rows = unsigned(_size.y),
                           .width = unsigned(_size.x),
                           .pitch = _size.x,
                           .buffer = _coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &target);
}

void GlyphMask::Stroke(FT_Outline& outline, float radius, float drop) {
    const Vec2 offset(0.f, -drop);
    for (const auto& [from, to] : Polyline(outline).Segments)
        StrokeSegment(from + offset, to + offset, radius);
}

void GlyphMask::StrokeSegment(Vec2 from, Vec2 to, float radius) {
    // One pixel beyond the radius leaves room for the soft edge.
    const Vec2i first = glm::max(Vec2i(glm::min(from, to) - radius - 1.f), 0);
    const Vec2i last = glm::min(Vec2i(glm::max(from, to) + radius + 1.f), _size - 1);
    const Vec2 way = to - from;
    // Its dot product with a point gives the share of the way covered: for a way of (4, 0) and a
    // point at (1, 3) it is 0.25. The lower limit keeps a segment without length from dividing by
    // zero; it then acts as a dot.
    const Vec2 progress = way / std::max(SqrLength(way), 1e-6f);
    for (int y = first.y; y <= last.y; ++y) {
        // Here y counts up from the bottom, while rows count down from the top.
        std::uint8_t* row = &_coverage[std::size_t((_size.y - 1 - y) * _size.x)];
        for (int x = first.x; x <= last.x; ++x) {
            if (row[x] == 255)
                continue;
            const Vec2 point = Vec2(x, y) + 0.5f - from;
            const float distance = glm::distance(point, way * Clamp01(glm::dot(point, progress)));
            // The edge fades over one pixel: a centre exactly at the radius gets 127, and one half
            // a pixel further out gets 0.
            row[x] = std::max(row[x], std::uint8_t(255.f * Clamp01(radius + 0.5f - distance)));
        }
    }
}

Bitmap GlyphMask::ToBitmap() const {
    Bitmap bitmap(_size);
    // White, with its colour already multiplied by the coverage.
    std::ranges::transform(_coverage, bitmap.Pixels.begin(), [](std::uint8_t a) { return Pixel{a, a, a, a}; });
    return bitmap;
}

} // namespace Engine
