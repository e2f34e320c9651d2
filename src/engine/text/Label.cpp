/*
 * Keeps a label's text and settings and works out its layout on demand, in two stages: shaping,
 * which is kept until a change clears `_isShaped`, and fitting into the present rectangle, which
 * is asked for at each painting. Preferred sizes need only the shaping.
 */
#include "engine/text/Label.h"

#include "engine/text/TextPainter.h"

namespace Engine {

Label& Label::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        _isShaped = false;
        MarkLayoutDirty();
    }
    return *this;
}

std::string Label::PlainText() const {
    return _readsTags ? WithoutTags(_text) : _text;
}

Label& Label::SetOutlineColor(Color color) {
    // Used only in painting, so the layout stays as it is.
    _outlineColor = color;
    return *this;
}

Label& Label::SetSprite(std::size_t index, Sprite sprite) {
    // Works on a copy, so that setting the same sprite again is seen as no change.
    std::vector<Sprite> sprites = _sprites;
    sprites.resize(std::max(sprites.size(), index + 1));
    sprites[index] = sprite;
    return SetSprites(std::move(sprites));
}

float Label::PreferredSize(Axis axis) const {
    TextBox box = Box();
    box.Wraps = _wraps && axis == Vertical;
    return Shaped().Measure(box, _fontSize)[axis];
}

void Label::PaintRect(Painter& painter, const Brush& brush) {
    if (_text.empty())
        return;
    const TextPainter text(painter, Fitted(), brush.Look);
    // Neighbouring outlines overlap each other and lie under the letters, so they fade faster or would show through.
    const float fade = brush.Tint.A * brush.Tint.A * painter.Opacity;
    // Painted before the face, which has to lie on top. A tint of half opacity gives a fade of
    // 0.25 when the painter is fully opaque.
    if (_outlineWidth > 0.f)
        text.PaintOutline(_outlineWidth, _outlineColor.WithAlpha(_outlineColor.A * fade));
    text.PaintFace(brush.Tint);
}

TextBox Label::Box() const {
    // A label smaller than its minimum size takes its own size as the minimum, so the two limits
    // never cross.
    return {.Area = GetRect().LocalRect(),
            .Alignment = _alignment,
            .FontSize = _fontSize,
            .MinFontSize = _shrinks ? std::min(_minFontSize, _fontSize) : _fontSize,
            .Margin = _outlineWidth,
            .Wraps = _wraps};
}

TextLayout& Label::Shaped() const {
    // Tests and sets the flag in one step. The font size is needed because tags may give lengths
    // in the label's units.
    if (!std::exchange(_isShaped, true))
        _layout.SetText(_readsTags ? ParseRichText(_text, _fontSize) : ParsePlainText(_text), _sprites, _isRightToLeft);
    return _layout;
}

const TextLayout& Label::Fitted() const {
    Shaped().Fit(Box());
    return _layout;
}

} // namespace Engine
