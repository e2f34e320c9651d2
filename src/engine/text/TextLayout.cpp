/*
 * Breaks a shaped text into lines and places its glyphs in a box. `SetText` shapes the text and
 * sums up each character's advance in `_cells`; `Fit` then searches for a font size by measuring
 * and places the lines at that size. Measuring and placing both break lines through `LineFrom`, so
 * they agree on where lines end. Widths stay in ems until the end, so trying another size needs no
 * new shaping.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/Glyph.h"
#include "engine/text/LineBreaks.h"

namespace Engine {
namespace {

// In ems. A line itself is one em high.
constexpr float LineGap = 0.16f;
constexpr float TallLineGap = 0.36f;
constexpr float IconHeight = 1.15f;
constexpr float IconGap = 0.08f;
/// Keeps rounding from wrapping or shrinking a text in a box that was measured for it.
constexpr float Slack = 0.005f;

// Each step halves the range, so seven leave 1/128 of it: between sizes 20 and 84 the result is
// within 0.5 of the limit.
constexpr int SizeSearchSteps = 7;

/// The scripts from Arabic on stack marks or fill their em, and need more air between lines.
bool IsTall(const Character& character) {
    return (character.Code >= 0x600 && character.Code < 0x1000) || (character.Code >= 0x2E80 && !character.SpriteIndex);
}

Sprite PickSprite(std::span<const Sprite> sprites, int index) {
    if (index >= 0 && index < std::ssize(sprites) && sprites[std::size_t(index)])
        return sprites[std::size_t(index)];
    Log::WriteOnce(LogLevel::Error, fmt::format("A label shows <sprite={}> but has no such sprite.", index));
    return {};
}

} // namespace

Rect TextLayout::IconArea(Sprite icon) {
    // The sprite keeps its proportions, and a missing one takes a square. Centred on the capitals,
    // it reaches from 0.235 em below the baseline to 0.915 em above.
    const Vec2 size = Vec2(icon ? icon.Size().x / icon.Size().y : 1.f, 1.f) * IconHeight;
    const Vec2 corner(IconGap, (CapHeight - IconHeight) / 2.f);
    return {corner, corner + size};
}

void TextLayout::SetText(std::vector<Character> text, std::span<const Sprite> sprites, bool rightToLeft) {
    _text = std::move(text);
    _shaped = ShapeText(_text, rightToLeft);
    _lineGap = std::ranges::any_of(_text, IsTall) ? TallLineGap : LineGap;
    // Makes the next `Fit` work even for an unchanged box; until then `_placed` still holds the
    // old text.
    _fittedBox.reset();
    FillCells(sprites);
}

void TextLayout::FillCells(std::span<const Sprite> sprites) {
    _cells.assign(_text.size(), {});
    // Characters joined into an earlier one's glyph are no glyph's `Source`. Their cells keep a
    // zero advance and cannot start a line, so no line breaks inside a joined group.
    for (ShapedGlyph& glyph : _shaped) {
        const Character& character = _text[glyph.Source];
        Cell& cell = _cells[glyph.Source];
        if (character.SpriteIndex) {
            cell.Icon = PickSprite(sprites, *character.SpriteIndex);
            // The shaper knows nothing of a sprite's width. It is written back to the glyph
            // because `PlaceLine` moves the pen by the glyph's advance, not the cell's.
            glyph.Advance = IconArea(cell.Icon).Max.x + 2.f * IconGap;
            glyph.IsMissing = !cell.Icon;
        }
        // Adds up, since several glyphs can come from one character. The cell's advance includes
        // the `<size>` scale, the glyph's does not.
        cell.Advance += glyph.Advance * character.Style.Scale;
        cell.CanStartLine = glyph.Source > 0 && CanBreakBetween(_text[glyph.Source - 1].Code, character.Code);
    }
}

Vec2 TextLayout::Measure(const TextBox& box, float fontSize) const {
    // Starting one gap below zero leaves gaps only between lines: two plain lines with a gap of
    // 0.16 make 2.16 ems. An empty text stays negative and is clamped to 0 at the end.
    Vec2 ems(0.f, -_lineGap);
    for (Line line; line.NextStart < _text.size();) {
        line = LineFrom(line.NextStart, box, fontSize);
        ems = {std::max(ems.x, line.Width + 2.f * box.Margin), ems.y + line.Scale + _lineGap};
    }
    return glm::max(ems, 0.f) * fontSize;
}

void TextLayout::Fit(const TextBox& box) {
    if (_fittedBox == box)
        return;
    // The box is remembered whole, so a change to any of its fields causes a new layout.
    _fittedBox = box;
    _fontSize = LargestFittingSize(box);
    _overflows = !FitsAt(box, _fontSize);
    PlaceLines(box);
}

/// A word that is wider than the box stays whole, so that the text shrinks instead.
TextLayout::Line TextLayout::LineFrom(std::size_t start, const TextBox& box, float fontSize) const {
    // In ems: a box 100 wide at size 20 with a margin of 0.5 has room for 4, plus the slack.
    const float room = box.Area.Size().x / fontSize - 2.f * box.Margin + Slack;
    std::size_t lastBreak = start;
    std::size_t end = start;
    for (float width = 0.f; end < _text.size() && _text[end].Code != U'\n'; ++end) {
        if (_cells[end].CanStartLine)
            lastBreak = end;
        width += _cells[end].Advance;
        // A space never triggers the wrap, so spaces may hang over the edge; `LineBetween` trims
        // them. `lastBreak > start` also guarantees that each line makes progress.
        if (box.Wraps && width > room && lastBreak > start && !IsSpace(_text[end].Code))
            return LineBetween(start, lastBreak, lastBreak);
    }
    // `end + 1` skips the newline. At the end of the text it lies past the last index, so callers
    // must compare it with `<`.
    return LineBetween(start, end, end + 1);
}

TextLayout::Line TextLayout::LineBetween(std::size_t start, std::size_t end, std::size_t nextStart) const {
    while (end > start && IsSpace(_text[end - 1].Code))
        --end;
    // An empty line still gets the height of plain text. Others start from 0, so a line of only
    // small characters is lower than one em.
    Line line{start, end, nextStart, 0.f, end > start ? 0.f : 1.f};
    for (std::size_t i = start; i < end; ++i) {
        line.Width += _cells[i].Advance;
        line.Scale = std::max(line.Scale, _text[i].Style.Scale);
    }
    return line;
}

bool TextLayout::FitsAt(const TextBox& box, float fontSize) const {
    const Vec2 excess = Measure(box, fontSize) - box.Area.Size();
    // The tolerance must be larger than the slack that `LineFrom` grants, or a line that used the
    // slack would count as too wide.
    return _text.empty() || std::max(excess.x, excess.y) <= 2.f * Slack * fontSize;
}

float TextLayout::LargestFittingSize(const TextBox& box) const {
    if (FitsAt(box, box.FontSize))
        return box.FontSize;
    // The minimum is taken as fitting without a test. If nothing fits, the search ends there and
    // `Fit` finds the overflow.
    float fitting = box.MinFontSize;
    float tooLarge = box.FontSize;
    for (int step = 0; step < SizeSearchSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2.f;
        (FitsAt(box, middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::PlaceLines(const TextBox& box) {
    _placed.clear();
    const float margin = box.Margin * _fontSize;
    // The y axis points up, and `top` is the upper edge of the text. With a box from 0 to 100, a
    // height of 40 and an alignment of 0.5, it is 70, so the text covers 30 to 70.
    float top = Lerp(box.Area.Min.y + Measure(box, _fontSize).y, box.Area.Max.y, box.Alignment.y);
    for (Line line; line.NextStart < _text.size(); top -= (line.Scale + _lineGap) * _fontSize) {
        line = LineFrom(line.NextStart, box, _fontSize);
        const float rightmostStart = box.Area.Max.x - margin - line.Width * _fontSize;
        // Puts the middle of the capitals at the middle of the line: at size 100 and scale 1 the
        // baseline is 84 below the top, with 16 free above and below the capitals.
        const float baseline = top - line.Scale * _fontSize * (1.f + CapHeight) / 2.f;
        PlaceLine(line, {Lerp(box.Area.Min.x + margin, rightmostStart, box.Alignment.x), baseline});
    }
}

/// The glyphs of a line stand in the same order as in its paragraph, also where directions mix.
void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    // Searches all glyphs, because with right-to-left text `Source` does not rise steadily and a
    // line need not start at its lowest index.
    for (const ShapedGlyph& glyph : _shaped) {
        if (glyph.Source < line.Start || glyph.Source >= line.End)
            continue;
        const TextStyle& style = _text[glyph.Source].Style;
        const Sprite icon = _cells[glyph.Source].Icon;
        const float size = _fontSize * style.Scale;
        // The rise follows the label's font size, not the character's own scale.
        const Vec2 offset = glyph.Offset * size + Vec2(0.f, style.Rise * _fontSize);
        if (glyph.Shape ? !glyph.Shape->IsBlank() : icon || glyph.IsMissing)
            _placed.push_back({glyph.Shape, icon, pen + offset, size, style});
        // Also for what draws nothing, such as spaces.
        pen.x += glyph.Advance * size;
    }
}

} // namespace Engine
