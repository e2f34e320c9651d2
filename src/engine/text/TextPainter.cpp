/*
 * Draws the glyphs that a `TextLayout` has placed, in two separate passes for outline and face, so
 * that a caller can put outlines beneath letters. Both passes get their letters from `PaintGlyph`,
 * which picks a picture by screen size and thickness. The painter and the layout are held by
 * reference and must outlive this object.
 */
#include "engine/text/TextPainter.h"

#include "engine/text/Glyph.h"

namespace Engine {
namespace {

constexpr float DropPerOutline = 0.72f;
constexpr float BoldSpread = 0.02f;
constexpr Rect MarkerArea{{0.06f, 0.f}, {0.54f, TextLayout::CapHeight}};
constexpr Color MarkerColor = Color::Hex(0xff00ff);

/// Glyphs come in a few sizes only, so a label that grows or shrinks reuses the same pictures. Small ones have up to
/// twice the screen's resolution, which keeps them sharp between pixels.
int RasterSizeFor(float pixelsPerEm) {
    static constexpr int Sizes[] = {16, 22, 30, 42, 58, 80, 112, 156, 220};
    // The two limits meet at 40 pixels. 10 pixels ask for 14 and get 16; 100 ask for 116 and get
    // 156.
    const float wanted = std::min(pixelsPerEm * 1.4f, pixelsPerEm + 16.f);
    // The search leaves out the last size, so that anything larger falls back to 220 instead of
    // running past the end.
    return *std::find_if(std::begin(Sizes), std::end(Sizes) - 1, [wanted](int size) { return float(size) >= wanted; });
}

Rect AreaAt(const PlacedGlyph& glyph, const Rect& ems) {
    return {glyph.Pen + ems.Min * glyph.FontSize, glyph.Pen + ems.Max * glyph.FontSize};
}

} // namespace

void TextPainter::PaintOutline(float width, Color color) const {
    // Sprites and missing markers have no outline.
    for (const PlacedGlyph& glyph : _layout.Glyphs())
        if (glyph.Shape)
            PaintGlyph(glyph, width, color);
}

void TextPainter::PaintFace(Color tint) const {
    // Letters with a colour of their own, sprites and markers take only the alpha of `tint`, so
    // the whole label fades together.
    const Color fade = Colors::White.WithAlpha(tint.A);
    for (const PlacedGlyph& glyph : _layout.Glyphs()) {
        if (glyph.Shape)
            PaintGlyph(glyph, 0.f, glyph.Style.Tint ? *glyph.Style.Tint * fade : tint);
        else if (glyph.Icon)
            _painter.DrawSprite(glyph.Icon, AreaAt(glyph, TextLayout::IconArea(glyph.Icon)), {fade, _look});
        else
            _painter.DrawSprite(Sprite::White(), AreaAt(glyph, MarkerArea), {MarkerColor * fade});
    }
}

// Bold is a wider spread of the same glyph. It is added in the outline pass too, so the outline
// keeps its width around bold letters.
void TextPainter::PaintGlyph(const PlacedGlyph& glyph, float outlineWidth, Color color) const {
    const GlyphPicture& picture =
        glyph.Shape->PictureIn({.PixelsPerEm = RasterSizeFor(glyph.FontSize * _painter.PixelsPerUnit()),
                                .Spread = outlineWidth + (glyph.Style.IsBold ? BoldSpread : 0.f),
                                .Drop = outlineWidth * DropPerOutline});
    _painter.DrawPicture(picture, AreaAt(glyph, picture.Area()), {color, _look});
}

} // namespace Engine
