/*
 * Paints a line as one flat quad in its own space, with x along the span, y across it and the
 * first point as origin.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

Vec3 LineRenderer::WorldPoint(int index) const {
    return UsesWorldSpace ? GetPosition(index) : Object().TransformPoint(GetPosition(index));
}

void LineRenderer::Paint(Painter& painter) {
    const Vec3 start = WorldPoint(0), span = WorldPoint(1) - start;
    const Vec3 along = Normalized(span), across = Normalized(glm::cross(Forward, along));
    painter.SetTransform({{along, 0.f}, {across, 0.f}, {Forward, 0.f}, {start, 1.f}});

    const Rect band{{0.f, -Width / 2.f}, {glm::length(span), Width / 2.f}};
    // At width 0.2, a 64 by 32 sprite repeats every 0.4, or every 0.8 with a `TextureScale` of
    // 0.5.
    if (IsTiled && Texture)
        painter.DrawTiled(Texture, band, {Width * Texture.Size().x / Texture.Size().y / TextureScale, Width},
                          GetBrush());
    else
        painter.DrawSprite(Texture, band, GetBrush());
}

} // namespace Engine
