/*
 * Places a sprite around its pivot and paints it whole, sliced or tiled. The rectangle is worked
 * out unflipped; flipping is applied to the matrix when painting and to the corners when
 * measuring, so both mirror the sprite about its pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder, Color color) : _sprite(sprite) {
    SortingOrder = sortingOrder;
    SetColor(color);
}

SpriteRenderer& SpriteRenderer::SetSliced(Vec2 size) {
    _mode = Mode::Sliced;
    _size = size;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetTiled(Vec2 size) {
    _mode = Mode::Tiled;
    _size = size;
    return *this;
}

Rect SpriteRenderer::UnflippedRect() const {
    // Pivot (0.5, 0) and size (2, 4) give corners (-1, 0) and (1, 4), which puts the pivot at the
    // local origin.
    const Vec2 size = Size(), corner = -_sprite.Pivot() * size;
    return {corner, corner + size};
}

Rect SpriteRenderer::LocalRect() const {
    const Rect rect = UnflippedRect();
    const Vec2 first = rect.Min * FlipSigns(), second = rect.Max * FlipSigns();
    // Flipping swaps the ends: x from -1 to 3 becomes 1 to -3, and is put back in order as -3 to
    // 1.
    return {glm::min(first, second), glm::max(first, second)};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    const Vec3 center = Object().TransformPoint(Vec3(rect.Center(), 0.f));
    // Starts from a point inside the sprite, so that the world's origin is not drawn in. All four
    // corners are needed because the object may be rotated.
    Bounds bounds{center, center};
    for (float x : {rect.Min.x, rect.Max.x})
        for (float y : {rect.Min.y, rect.Max.y})
            bounds.Encapsulate(Object().TransformPoint({x, y, 0.f}));
    return bounds;
}

void SpriteRenderer::Paint(Painter& painter) {
    Mat4 matrix = Object().WorldMatrix();
    // Negates the local x and y axes but not the position. The draw calls below take the unflipped
    // rectangle, as LocalRect() would flip it twice.
    matrix[0] *= FlipSigns().x;
    matrix[1] *= FlipSigns().y;
    painter.SetTransform(matrix);
    switch (_mode) {
    case Mode::Simple: return painter.DrawSprite(_sprite, UnflippedRect(), GetBrush());
    case Mode::Sliced: return painter.DrawSliced(_sprite, UnflippedRect(), 1.f / _sprite.PixelsPerUnit(), GetBrush());
    case Mode::Tiled: return painter.DrawTiled(_sprite, UnflippedRect(), _sprite.WorldSize(), GetBrush());
    }
}

} // namespace Engine
