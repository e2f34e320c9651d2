#pragma once

#include "engine/ui/Canvas.h"

namespace Widgets {
using namespace Engine;

/// Where a widget goes in its parent, in canvas units with y up. The pivot is always the widget's centre.
struct Spot {
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Offset{0.f};
    Vec2 SizeDelta{0.f};
};

/// Centred on a point that is measured from an anchor of the parent.
constexpr Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}
/// Centred on a point that is measured from the parent's centre.
constexpr Spot At(Vec2 offset, Vec2 size) {
    return At(Anchor::Center, offset, size);
}
/// In the parent's centre, or wherever its row, column or grid puts it.
constexpr Spot Sized(float width, float height) {
    return At(Vec2(0.f), {width, height});
}

/// Inside a corner or edge of the parent, `margin` away from it. Along an edge, the margin is a plain offset.
Spot Inside(Vec2 anchor, Vec2 margin, Vec2 size);

/// The whole parent, less margins.
constexpr Spot Stretched(float left, float top, float right, float bottom) {
    return {Vec2(0.f), Vec2(1.f), {(left - right) / 2.f, (bottom - top) / 2.f}, {-left - right, -top - bottom}};
}
constexpr Spot Stretched(float margin = 0.f) {
    return Stretched(margin, margin, margin, margin);
}

/// As wide as the parent less a margin at each side, `gap` below its top.
constexpr Spot TopBand(float gap, float height, float margin = 0.f) {
    return {Anchor::TopLeft, Anchor::TopRight, {0.f, -gap - height / 2.f}, {-2.f * margin, height}};
}
constexpr Spot BottomBand(float gap, float height, float margin = 0.f) {
    return {Anchor::BottomLeft, Anchor::BottomRight, {0.f, gap + height / 2.f}, {-2.f * margin, height}};
}

/// A centred strip of a fixed width and of the parent's height less margins: it stays put on wide screens.
constexpr Spot Page(float top = 0.f, float bottom = 0.f, float width = Canvas::DefaultReferenceSize.x) {
    return {Anchor::Bottom, Anchor::Top, {0.f, (bottom - top) / 2.f}, {width, -top - bottom}};
}

/// A part of the parent given in shares of its size, from (0, 0) at the bottom left to (1, 1).
constexpr Spot Share(Vec2 min, Vec2 max) {
    return {min, max};
}

RectTransform& Put(RectTransform& rect, const Spot& spot);
/// An empty element, to group others.
RectTransform& AddBox(SceneObject& parent, std::string name, const Spot& spot = Stretched());
/// An overlay canvas that is at least 1080 by 1920 and grows one way to cover the window.
RectTransform& AddScreen(SceneObject& parent, std::string name, int sortingOrder = 0);

} // namespace Widgets
