#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

#include <span>

namespace Engine {

class Glyph;

/// What a character, or several joined ones, became. Lengths are in ems, before any `<size>` tag.
struct ShapedGlyph {
    /// Null for whatever no font draws: spaces, sprites and missing characters.
    Glyph* Shape = nullptr;
    /// The index of its first character.
    std::size_t Source = 0;
    float Advance = 0.f;
    Vec2 Offset{0.f};
    bool IsMissing = false;
};

/// The glyphs of a text, paragraph by paragraph and in each from left to right. A character that no font has is logged
/// once.
std::vector<ShapedGlyph> ShapeText(std::span<const Character> text, bool rightToLeft);

} // namespace Engine
