#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot on the object: `object.Add<SpriteRenderer>("kitbag/art/castle", 5)`.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    bool FlipX = false;
    bool FlipY = false;

    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0, Color color = Colors::White);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    /// In world units before scaling: the sprite's own size unless sliced or tiled.
    Vec2 Size() const { return _mode == Mode::Simple ? _sprite.WorldSize() : _size; }
    /// Stretches to that size, all but the sprite's border.
    SpriteRenderer& SetSliced(Vec2 size);
    /// Repeats the sprite over that size.
    SpriteRenderer& SetTiled(Vec2 size);

    Rect LocalRect() const;
    Bounds WorldBounds() const;

    void Paint(Painter& painter) override;

private:
    enum class Mode { Simple, Sliced, Tiled };

    Rect UnflippedRect() const;
    Vec2 FlipSigns() const { return {FlipX ? -1.f : 1.f, FlipY ? -1.f : 1.f}; }

    Sprite _sprite;
    Mode _mode = Mode::Simple;
    Vec2 _size{1.f};
};

} // namespace Engine
