#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Shaper.h"

namespace Engine {

/// The room that a text is given, and how it may use it.
struct TextBox {
    Rect Area;
    Vec2 Alignment{0.5f};
    float FontSize = 0.f;
    float MinFontSize = 0.f;
    /// Kept free at both ends of a line, in ems.
    float Margin = 0.f;
    bool Wraps = true;

    bool operator==(const TextBox&) const = default;
};

/// Something to draw: a glyph, else a sprite, else the marker for what is missing.
struct PlacedGlyph {
    Glyph* Shape = nullptr;
    Sprite Icon;
    /// On the baseline, in the box's space.
    Vec2 Pen{0.f};
    float FontSize = 0.f;
    TextStyle Style;
};

/// Shapes a text once, then breaks it into lines and places it in a box at the largest size that fits.
class TextLayout {
public:
    /// Lines are centred on their capitals, which are this many ems high.
    static constexpr float CapHeight = 0.68f;
    /// Where an inline sprite is drawn, in ems from the pen.
    static Rect IconArea(Sprite icon);

    void SetText(std::vector<Character> text, std::span<const Sprite> sprites, bool rightToLeft);
    /// The room that the text takes at that font size.
    Vec2 Measure(const TextBox& box, float fontSize) const;
    /// Costs nothing while text and box stay the same.
    void Fit(const TextBox& box);

    // The outcome of `Fit`.
    const std::vector<PlacedGlyph>& Glyphs() const { return _placed; }
    float FontSize() const { return _fontSize; }
    bool Overflows() const { return _overflows; }

private:
    /// A range of characters without its trailing spaces. Lengths are in ems.
    struct Line {
        std::size_t Start = 0;
        std::size_t End = 0;
        std::size_t NextStart = 0;
        float Width = 0.f;
        float Scale = 1.f;
    };

    /// What the layout knows of each character besides its style.
    struct Cell {
        float Advance = 0.f;
        Sprite Icon;
        bool CanStartLine = false;
    };

    void FillCells(std::span<const Sprite> sprites);
    Line LineFrom(std::size_t start, const TextBox& box, float fontSize) const;
    Line LineBetween(std::size_t start, std::size_t end, std::size_t nextStart) const;
    bool FitsAt(const TextBox& box, float fontSize) const;
    float LargestFittingSize(const TextBox& box) const;
    void PlaceLines(const TextBox& box);
    void PlaceLine(const Line& line, Vec2 pen);

    std::vector<Character> _text;
    std::vector<Cell> _cells;
    std::vector<ShapedGlyph> _shaped;
    float _lineGap = 0.f;

    std::optional<TextBox> _fittedBox;
    std::vector<PlacedGlyph> _placed;
    float _fontSize = 0.f;
    bool _overflows = false;
};

} // namespace Engine
