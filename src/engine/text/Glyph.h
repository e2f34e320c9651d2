#pragma once

#include "engine/render/Picture.h"

#include <forward_list>
#include <memory>

struct FT_FaceRec_;

namespace Engine {

class Glyph;

/// How a glyph is rasterised. Lengths are in ems.
struct GlyphForm {
    int PixelsPerEm = 0;
    /// How far the shape grows on every side.
    float Spread = 0.f;
    /// How far it reaches further down; no more than the spread.
    float Drop = 0.f;

    bool operator==(const GlyphForm&) const = default;
};

/// A glyph in one form, in white.
class GlyphPicture : public Picture {
public:
    GlyphPicture(const Glyph& glyph, GlyphForm form);

    const GlyphForm& Form() const { return _form; }
    /// Where the picture lies, in ems from the pen.
    Rect Area() const;
    Bitmap Rasterise() const override;

private:
    const Glyph& _glyph;
    GlyphForm _form;
    Vec2i _origin;
    Vec2i _size;
};

/// One shape of a font, and its pictures.
class Glyph {
public:
    Glyph(FT_FaceRec_* face, unsigned index, float extraWeight);
    Glyph(const Glyph&) = delete;
    Glyph& operator=(const Glyph&) = delete;

    bool IsBlank() const { return _bounds.IsEmpty(); }
    const GlyphPicture& PictureIn(GlyphForm form);

private:
    friend class GlyphPicture;

    FT_FaceRec_* _face;
    unsigned _index;
    float _extraWeight;
    Rect _bounds;
    std::forward_list<GlyphPicture> _pictures;
};

} // namespace Engine
