/*
 * Measures a glyph's outline in ems and turns it into white pictures, one for each form asked for.
 * A picture fixes its pixel rectangle when it is made; the outline is loaded again and drawn only
 * when the picture is rasterised. Both load into the face's single glyph slot, so an outline has
 * to be used up before the next load.
 */
#include "engine/text/Glyph.h"

#include "engine/text/GlyphMask.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Engine {
namespace {

constexpr int ClearMargin = 2;

/// In font units; it lasts until the face loads another glyph.
FT_Outline* LoadOutline(FT_Face face, unsigned index) {
    const bool isLoaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
    return isLoaded && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE ? &face->glyph->outline : nullptr;
}

Rect BoundsOf(FT_Face face, unsigned index) {
    FT_BBox box{};
    // The control box encloses the curves' control points, so it may be larger than the shape but
    // not smaller. Without an outline it stays zero.
    if (const FT_Outline* outline = LoadOutline(face, index))
        FT_Outline_Get_CBox(outline, &box);
    const float em = face->units_per_EM;
    return {Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em};
}

/// Takes an outline from font units to 64ths of a pixel from the picture's corner.
void MoveToPixels(FT_Outline& outline, float pixelsPerUnit, Vec2i origin) {
    // The matrix is in 16.16 fixed point. At 0.1 pixels per unit the factor is 6.4, so 500 units
    // become 3200, which is 50 pixels.
    const auto scale = FT_Fixed(pixelsPerUnit * 64.f * 65536.f);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &matrix);
    FT_Outline_Translate(&outline, -origin.x * 64, -origin.y * 64);
}

} // namespace

GlyphPicture::GlyphPicture(const Glyph& glyph, GlyphForm form) : _glyph(glyph), _form(form) {
    const auto pixels = float(form.PixelsPerEm);
    // Rounded outwards, so that no edge is cut. At 100 pixels per em, with a spread of 0.11 and
    // bounds from 0.053 to 0.505 across, the picture runs from -6 - 2 = -8 to 62 + 2 = 64 and is
    // 72 wide.
    _origin = Vec2i(glm::floor((glyph._bounds.Min - form.Spread - Vec2(0.f, form.Drop)) * pixels)) - ClearMargin;
    _size = Vec2i(glm::ceil((glyph._bounds.Max + form.Spread) * pixels)) + ClearMargin - _origin;
}

Rect GlyphPicture::Area() const {
    const auto pixels = float(_form.PixelsPerEm);
    return {Vec2(_origin) / pixels, Vec2(_origin + _size) / pixels};
}

Bitmap GlyphPicture::Rasterise() const {
    const auto pixels = float(_form.PixelsPerEm);
    GlyphMask mask(_size);
    if (FT_Outline* outline = LoadOutline(_glyph._face, _glyph._index)) {
        // This changes the outline in the face's own slot, so it works only on a fresh load.
        MoveToPixels(*outline, pixels / _glyph._face->units_per_EM, _origin);
        mask.Fill(_glyph._face->glyph->library, *outline);
        if (_form.Spread > 0.f)
            mask.Stroke(*outline, _form.Spread * pixels, 0.f);
        if (_form.Drop > 0.f)
            mask.Stroke(*outline, _form.Spread * pixels, _form.Drop * pixels);
    }
    return mask.ToBitmap();
}

Glyph::Glyph(FT_Face face, unsigned index, float extraWeight)
    : _face(face), _index(index), _extraWeight(extraWeight), _bounds(BoundsOf(face, index)) {}

const GlyphPicture& Glyph::PictureIn(GlyphForm form) {
    form.Spread += _extraWeight;
    // Compared after the extra weight is added, as the stored forms include it. List nodes do not
    // move, so earlier references stay good when a picture is added.
    const auto known = std::ranges::find(_pictures, form, &GlyphPicture::Form);
    return known != _pictures.end() ? *known : _pictures.emplace_front(*this, form);
}

} // namespace Engine
