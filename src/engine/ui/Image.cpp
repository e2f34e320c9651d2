/*
 * Picks one way of drawing from the mode, the fill and the sprite's border, and works out the
 * rectangles for it. Frame gives the area that a full image covers, and FilledPart the share of it
 * that shows, in fractions from 0 to 1.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Engine {
namespace {

// A part from 0.25 to 0.5 of a rectangle from 10 to 110 runs from 35 to 60.
Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.Min + rect.Size() * part.Min, rect.Min + rect.Size() * part.Max};
}

} // namespace

Image::Image(Sprite sprite, Color color, ImageMode mode) : Mode(mode), _sprite(sprite) {
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, sprite) != sprite)
        MarkLayoutDirty();
}

float Image::PreferredSize(Axis axis) const {
    return _sprite ? _sprite.CanvasSize()[axis] : 0.f;
}

void Image::PaintRect(Painter& painter, const Brush& brush) {
    const bool isBlankIcon = !_sprite && Mode == ImageMode::KeepAspect;
    if (isBlankIcon || _fillAmount <= 0.f || GetRect().LocalRect().IsEmpty())
        return;
    const Sprite sprite = _sprite ? _sprite : Sprite::White();
    const bool isRadial = Fill == FillMode::Clockwise || Fill == FillMode::CounterClockwise;
    // The sign carries the direction. A full radial image falls through to the other branches,
    // where FilledPart(1) is the whole.
    if (isRadial && _fillAmount < 1.f)
        painter.DrawRadial(sprite, Frame(), brush, Fill == FillMode::Clockwise ? _fillAmount : -_fillAmount);
    else if (Mode == ImageMode::Tiled)
        painter.DrawTiled(sprite, PartOf(Frame(), FilledPart(_fillAmount)), sprite.CanvasSize() * DetailScale, brush);
    else if (Mode == ImageMode::Stretch && sprite.HasBorder())
        PaintSliced(painter, brush);
    else
        painter.DrawSprite(sprite, Frame(), brush, FilledPart(_fillAmount));
}

void Image::PaintSliced(Painter& painter, const Brush& brush) const {
    const float scale = Sprite::CanvasUnitsPerSvgUnit * DetailScale;
    const SpriteBorder border = _sprite.Border();
    const Rect frame = Frame();
    const bool isUpright = Fill == FillMode::FromBottom || Fill == FillMode::FromTop;
    // The share of the frame that both borders take up. With 40 of 200 units that is 0.2: a fill
    // of 0.5 gives a whole bar of length 0.5, while a fill of 0.1 keeps the length at 0.2 and
    // shows half of it. PaintRect has ruled out a fill of 0 and an empty rectangle, so neither
    // division is by zero.
    const Vec2 ends = scale * Vec2(border.Left + border.Right, border.Top + border.Bottom) / frame.Size();
    // Once the two ends meet the bar can shrink no further, and is cut instead.
    const float length = std::clamp(isUpright ? ends.y : ends.x, _fillAmount, 1.f);
    painter.DrawSliced(_sprite, PartOf(frame, FilledPart(length)), scale, brush, FilledPart(_fillAmount / length));
}

Rect Image::Frame() const {
    const Rect rect = GetRect().LocalRect();
    if (Mode != ImageMode::KeepAspect || !_sprite)
        return rect;
    // A sprite of 100 by 50 in a square of 200 has room for 2 and 4 times its size; the smaller
    // gives 200 by 100.
    const Vec2 room = rect.Size() / _sprite.Size();
    const Vec2 half = _sprite.Size() * std::min(room.x, room.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(float amount) const {
    switch (Fill) {
    case FillMode::FromRight: return {{1.f - amount, 0.f}, Vec2(1.f)};
    case FillMode::FromBottom: return {Vec2(0.f), {1.f, amount}};
    case FillMode::FromTop: return {{0.f, 1.f - amount}, Vec2(1.f)};
    default: return {Vec2(0.f), {amount, 1.f}};
    }
}

} // namespace Engine
