/*
 * Cuts a text at its newlines and lets raqm shape each piece, giving glyphs measured in ems.
 * `ShapeText` makes one `Paragraph` per piece; its constructor picks a face for each character,
 * and `AppendGlyphs` then shapes the piece and converts the result. Where raqm gives nothing,
 * `WithoutFont` supplies a fixed advance per character instead. `Source` counts from the start of
 * the whole text, not of the piece.
 */
#include "engine/text/Shaper.h"

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

#include <raqm.h>

namespace Engine {
namespace {

// Shaped positions are in 1/64 pixel, at `ShapingPixels` pixels to the em.
constexpr float EmsPerShapedUnit = 1.f / (64.f * FontFace::ShapingPixels);
constexpr float SpaceAdvance = 0.28f;
constexpr float MissingAdvance = 0.6f;

bool NeedsGlyph(const Character& character) {
    return !character.SpriteIndex && !IsSpace(character.Code) && !IsInvisible(character.Code);
}

bool IsCombiningMark(char32_t code) {
    return code >= 0x300 && code <= 0x36F;
}

ShapedGlyph WithoutFont(const Character& character, std::size_t source) {
    if (!NeedsGlyph(character))
        return {.Source = source, .Advance = IsSpace(character.Code) ? SpaceAdvance : 0.f};
    Log::WriteOnce(LogLevel::Warning, fmt::format("No font has the character U+{:04X}.", unsigned(character.Code)));
    return {.Source = source, .Advance = MissingAdvance, .IsMissing = true};
}

class Paragraph {
public:
    Paragraph(std::span<const Character> text, std::size_t start) : _text(text), _start(start) {
        for (const Character& character : text) {
            _codes.push_back(character.Code);
            _faces.push_back(FaceFor(character));
        }
    }

    void AppendGlyphs(bool rightToLeft, std::vector<ShapedGlyph>& glyphs) {
        const std::span<const raqm_glyph_t> shaped = Shape(rightToLeft);
        for (const raqm_glyph_t& glyph : shaped)
            glyphs.push_back(Convert(glyph));
        // Runs only when nothing was shaped, and then goes in the order of the text, whatever the
        // direction.
        for (std::size_t i = 0; shaped.empty() && i < _text.size(); ++i)
            glyphs.push_back(WithoutFont(_text[i], _start + i));
    }

private:
    /// Whatever needs no face of its own keeps the one before it, so that a run of one script is shaped as a whole.
    FontFace* FaceFor(const Character& character) const {
        FontFace* previous = _faces.empty() ? Fonts::FaceFor(U' ') : _faces.back();
        // A combining mark stays with the face of its letter if that has it, since a change of
        // face would split the two into separate runs.
        if (!NeedsGlyph(character) || (IsCombiningMark(character.Code) && previous && previous->Has(character.Code)))
            return previous;
        FontFace* own = Fonts::FaceFor(character.Code);
        // With no face of its own, a character borrows the previous one, where it comes out as
        // glyph 0 and `Convert` reports it as missing.
        return own ? own : previous;
    }

    /// Empty when there is no font at all.
    std::span<const raqm_glyph_t> Shape(bool rightToLeft) {
        // A single null face is enough to give up, because the loop below dereferences them all.
        if (_text.empty() || std::ranges::count(_faces, nullptr) > 0)
            return {};
        raqm_set_text(_shaper.get(), _codes.data(), _codes.size());
        raqm_set_par_direction(_shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_DEFAULT);
        for (std::size_t i = 0; i < _faces.size(); ++i)
            raqm_set_freetype_face_range(_shaper.get(), _faces[i]->Handle(), i, 1);
        std::size_t count = 0;
        // If the layout fails, `count` stays 0 and the span is empty, which sends `AppendGlyphs`
        // to its fallback.
        const raqm_glyph_t* glyphs = raqm_layout(_shaper.get()) ? raqm_get_glyphs(_shaper.get(), &count) : nullptr;
        return {glyphs, count};
    }

    ShapedGlyph Convert(const raqm_glyph_t& glyph) const {
        // The text went in as one code per character, so a cluster is directly an index into
        // `_text` and `_faces`.
        const Character& character = _text[glyph.cluster];
        // Glyph 0 is a font's sign for a character it lacks. Spaces and invisible characters skip
        // the font's glyph too, so their advance is the same in every face.
        if (glyph.index == 0 || !NeedsGlyph(character))
            return WithoutFont(character, _start + glyph.cluster);
        return {.Shape = &_faces[glyph.cluster]->GlyphAt(glyph.index),
                .Source = _start + glyph.cluster,
                .Advance = float(glyph.x_advance) * EmsPerShapedUnit,
                .Offset = Vec2(glyph.x_offset, glyph.y_offset) * EmsPerShapedUnit};
    }

    std::span<const Character> _text;
    std::size_t _start;
    std::vector<std::uint32_t> _codes;
    std::vector<FontFace*> _faces;
    std::unique_ptr<raqm_t, void (*)(raqm_t*)> _shaper{raqm_create(), raqm_destroy};
};

} // namespace

std::vector<ShapedGlyph> ShapeText(std::span<const Character> text, bool rightToLeft) {
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t start = 0; start < text.size();) {
        const std::span<const Character> rest = text.subspan(start);
        const auto length = std::size_t(std::ranges::find(rest, U'\n', &Character::Code) - rest.begin());
        Paragraph(rest.first(length), start).AppendGlyphs(rightToLeft, glyphs);
        // Steps over the newline, which gets no glyph: "ab\ncd" yields pieces starting at 0 and 3.
        start += length + 1;
    }
    return glyphs;
}

} // namespace Engine
