/*
 * Applies spots to rects and makes the boxes and canvases that widgets are built on.
 */
#include "widgets/Spot.h"

namespace Widgets {

Spot Inside(Vec2 anchor, Vec2 margin, Vec2 size) {
    // Turns the margin towards the parent's middle: anchor (1, 1), margin 10 and size 100 give an
    // offset of -60 on both axes.
    const Vec2 inwards(anchor.x > 0.5f ? -1.f : 1.f, anchor.y > 0.5f ? -1.f : 1.f);
    return At(anchor, margin * inwards + size * (0.5f - anchor), size);
}

RectTransform& Put(RectTransform& rect, const Spot& spot) {
    return rect.SetAnchors(spot.AnchorMin, spot.AnchorMax)
        .SetSizeDelta(spot.SizeDelta)
        .SetAnchoredPosition(spot.Offset);
}

RectTransform& AddBox(SceneObject& parent, std::string name, const Spot& spot) {
    return Put(parent.AddRect(std::move(name)), spot);
}

RectTransform& AddScreen(SceneObject& parent, std::string name, int sortingOrder) {
    return Canvas::AddOverlay(parent, std::move(name), sortingOrder).GetRect();
}

} // namespace Widgets
