#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Text in a rectangle; `ParseRichText` lists the tags. Unless told otherwise it is centred and outlined, wraps, and
/// shrinks to fit. Nothing is laid out until the label is drawn or measured.
class Label : public Cloneable<Label, Graphic> {
public:
    static constexpr float DefaultFontSize = 40.f;
    static constexpr float DefaultMinFontSize = 28.f;
    static constexpr float DefaultOutlineWidth = 0.11f;
    static constexpr Color Ink = Color::Hex(0x23203a);

    Label() = default;
    explicit Label(std::string_view text, float fontSize = DefaultFontSize) : _text(text), _fontSize(fontSize) {}

    const std::string& Text() const { return _text; }
    Label& SetText(std::string_view text);
    /// The text without its tags.
    std::string PlainText() const;
    /// Switch the tags off for text that the player typed.
    Label& SetReadsTags(bool readsTags) { return ChangeShape(_readsTags, readsTags); }

    /// The height of an em in the rectangle's units.
    float FontSize() const { return _fontSize; }
    Label& SetFontSize(float size) { return ChangeShape(_fontSize, size); }
    Label& SetMinFontSize(float size) { return ChangeFit(_minFontSize, size); }
    Label& SetShrinks(bool shrinks) { return ChangeFit(_shrinks, shrinks); }
    Label& SetWraps(bool wraps) { return ChangeFit(_wraps, wraps); }

    /// One of `Anchor`.
    Vec2 Alignment() const { return _alignment; }
    Label& SetAlignment(Vec2 alignment) { return ChangeFit(_alignment, alignment); }
    /// Otherwise each paragraph takes the direction of its first letter.
    Label& SetRightToLeft(bool rightToLeft) { return ChangeShape(_isRightToLeft, rightToLeft); }

    /// In ems; the drop edge grows with it, and 0 leaves both out.
    Label& SetOutlineWidth(float width) { return ChangeFit(_outlineWidth, width); }
    Label& SetOutlineColor(Color color);

    /// What `<sprite=0>`, `<sprite=1>` and so on show.
    Label& SetSprites(std::vector<Sprite> sprites) { return ChangeShape(_sprites, sprites); }
    Label& SetSprite(std::size_t index, Sprite sprite);

    /// The font size after shrinking.
    float FittedFontSize() const { return Fitted().FontSize(); }
    /// Whether the text leaves its rectangle even at the smallest size allowed.
    bool Overflows() const { return Fitted().Overflows(); }

    /// At the full font size: the width without wrapping, and the height at the rectangle's present width.
    float PreferredSize(Axis axis) const override;

private:
    void PaintRect(Painter& painter, const Brush& brush) override;

    template <class T>
    Label& ChangeFit(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkLayoutDirty();
        }
        return *this;
    }

    template <class T>
    Label& ChangeShape(T& field, const T& value) {
        _isShaped = _isShaped && field == value;
        return ChangeFit(field, value);
    }

    TextBox Box() const;
    TextLayout& Shaped() const;
    const TextLayout& Fitted() const;

    std::string _text;
    std::vector<Sprite> _sprites;
    float _fontSize = DefaultFontSize;
    float _minFontSize = DefaultMinFontSize;
    float _outlineWidth = DefaultOutlineWidth;
    Color _outlineColor = Ink;
    Vec2 _alignment = Anchor::Center;
    bool _readsTags = true;
    bool _shrinks = true;
    bool _wraps = true;
    bool _isRightToLeft = false;

    mutable TextLayout _layout;
    mutable bool _isShaped = false;
};

} // namespace Engine
