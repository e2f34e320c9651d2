#include "engine/ui/Graphic.h"

#include "engine/core/Host.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

/// Outlines and long lines of text may reach this far out of their rectangle.
constexpr float Overhang = 100.f;

} // namespace

void Graphic::Paint(Painter& painter) {
    if (Alpha() <= 0.f)
        return;
    painter.SetTransform(Object().WorldMatrix());
    const Rect rect = GetRect().LocalRect();
    const Rect window = painter.Clip.value_or(Rect{Vec2(0.f), Vec2(Host::Current().ScreenSize())});
    if (!painter.ToScreen({rect.Min - Overhang, rect.Max + Overhang}).Intersection(window).IsEmpty())
        PaintRect(painter, GetBrush());
}

} // namespace Engine
