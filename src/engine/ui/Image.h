#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageMode {
    /// Over the whole rectangle, nine-sliced if the sprite has a border.
    Stretch,
    /// As large as fits, in the middle; without a sprite, nothing.
    KeepAspect,
    Tiled,
};

/// How `FillAmount` uncovers an image. A sliced one that fills in a line shrinks instead, and keeps its round ends.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite on a canvas; without one, a plain rectangle.
class Image : public Cloneable<Image, Graphic> {
public:
    ImageMode Mode = ImageMode::Stretch;
    FillMode Fill = FillMode::FromLeft;
    /// Enlarges the border of a sliced image and the tiles of a tiled one.
    float DetailScale = 1.f;

    explicit Image(Sprite sprite = {}, Color color = {}, ImageMode mode = ImageMode::Stretch);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    float FillAmount() const { return _fillAmount; }
    /// Held within 0 and 1; NaN counts as 0.
    void SetFillAmount(float amount) { _fillAmount = amount > 0.f ? std::min(amount, 1.f) : 0.f; }

    float PreferredSize(Axis axis) const override;

private:
    void PaintRect(Painter& painter, const Brush& brush) override;
    void PaintSliced(Painter& painter, const Brush& brush) const;
    Rect Frame() const;
    Rect FilledPart(float amount) const;

    Sprite _sprite;
    float _fillAmount = 1.f;
};

} // namespace Engine
