#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Engine {

/// What the tags around a character make of it. Lengths are in ems of the label's font size.
struct TextStyle {
    /// None for the label's own colour.
    std::optional<Color> Tint;
    float Scale = 1.f;
    float Rise = 0.f;
    bool IsBold = false;
};

struct Character {
    char32_t Code = 0;
    TextStyle Style;
    /// Set for an inline sprite.
    std::optional<int> SpriteIndex;
};

/// Decodes UTF-8 and reads the tags `<sprite=N>`, `<color=green>` (also `"green"` and `#rrggbb`), `<size=…>`,
/// `<voffset=…>` and `<b>`. A length is in the label's units, or ends in `em` or `%`; a size with a sign is added to
/// the font size. Tags nest and need not be closed. Whatever is no valid tag stays in the text.
std::vector<Character> ParseRichText(std::string_view text, float fontSize);
std::vector<Character> ParsePlainText(std::string_view text);
std::string WithoutTags(std::string_view text);
/// The first `count` characters with the tags among and just after them; an inline sprite counts as one.
std::string RichTextPrefix(std::string_view text, std::size_t count);

} // namespace Engine
