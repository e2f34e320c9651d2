#pragma once

#include "engine/text/Glyph.h"

#include <unordered_map>

struct FT_LibraryRec_;

namespace Engine {

/// One font file and those of its glyphs that were asked for.
class FontFace {
public:
    /// Text is shaped once, at a size so large that rounding does not show at any other.
    static constexpr int ShapingPixels = 1000;

    /// Null when the file is no usable font. `extraWeight` thickens a face that is lighter than the look, in ems.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const char* path, int index, float extraWeight);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t code) const;
    Glyph& GlyphAt(unsigned index);

    FT_FaceRec_* Handle() const { return _face; }

private:
    FontFace(FT_FaceRec_* face, float extraWeight) : _face(face), _extraWeight(extraWeight) {}

    FT_FaceRec_* _face;
    float _extraWeight;
    std::unordered_map<unsigned, Glyph> _glyphs;
};

} // namespace Engine
