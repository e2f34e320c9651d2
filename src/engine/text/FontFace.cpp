/*
 * Opens a FreeType face, tells which characters it has, and builds a glyph the first time its
 * index is asked for.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>

namespace Engine {

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const char* path, int index, float extraWeight) {
    FT_Face handle = nullptr;
    if (FT_New_Face(library, path, index, &handle) != 0)
        return nullptr;
    // Owned from here on, so a refused face is closed by the destructor.
    std::unique_ptr<FontFace> face(new FontFace(handle, extraWeight));
    const bool isUsable = FT_IS_SCALABLE(handle) && FT_Set_Pixel_Sizes(handle, 0, ShapingPixels) == 0;
    return isUsable ? std::move(face) : nullptr;
}

FontFace::~FontFace() {
    FT_Done_Face(_face);
}

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(_face, code) != 0;
}

Glyph& FontFace::GlyphAt(unsigned index) {
    // Map nodes stay put as the map grows, so references given out earlier still hold.
    return _glyphs.try_emplace(index, _face, index, _extraWeight).first->second;
}

} // namespace Engine
