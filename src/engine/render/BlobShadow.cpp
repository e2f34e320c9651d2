/*
 * Paints a dark quad flat on the ground under its object, sized and tinted anew at each paint from
 * the object's height above the ground.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Painter.h"

namespace Engine {
namespace {

/// Just above the ground, so that the ground's faces never cover it.
constexpr float Lift = 0.015f;

} // namespace

BlobShadow::BlobShadow() {
    SetColor(Color::Hex(0x23203a, 0.32f));
}

void BlobShadow::Paint(Painter& painter) {
    const Vec3 above = Object().Position();
    const float height = std::max(above.y - GroundHeight, 0.f);
    const float left = FadeHeight > 0.f ? 1.f - std::min(height / FadeHeight, 1.f) : 1.f;
    if (left <= 0.f)
        return;
    // The size falls only to half while the tint falls to nothing: at height 3 of 6, left is 0.5,
    // so the quad has 0.75 of its ground size and half its alpha.
    const Vec2 half = Size * Vec2(Object().WorldScale().x, Object().WorldScale().z) * (0.5f + 0.5f * left) / 2.f;
    const Vec3 middle(above.x, GroundHeight + Lift, above.z);
    Brush brush = GetBrush();
    brush.Tint.A *= left;
    painter.DrawQuadAt(Sprite::SoftDot(),
                       {middle + Vec3(-half.x, 0.f, -half.y), middle + Vec3(half.x, 0.f, -half.y),
                        middle + Vec3(half.x, 0.f, half.y), middle + Vec3(-half.x, 0.f, half.y)},
                       brush);
}

} // namespace Engine
