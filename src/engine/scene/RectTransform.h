#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Points of a rectangle, as anchors and pivots.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0.f, 0.f}, Bottom{0.5f, 0.f}, BottomRight{1.f, 0.f};
inline constexpr Vec2 Left{0.f, 0.5f}, Center{0.5f, 0.5f}, Right{1.f, 0.5f};
inline constexpr Vec2 TopLeft{0.f, 1.f}, Top{0.5f, 1.f}, TopRight{1.f, 1.f};
} // namespace Anchor

/// A scene object with a rectangle anchored in its parent's. Sizes and positions are always up to date.
class RectTransform final : public SceneObject {
public:
    RectTransform* AsRect() override { return this; }

    // For building screens. Each keeps the pivot in the centre, so that scaling looks right.
    /// A fixed size, with the centre `offset` from an anchor of the parent.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    RectTransform& Place(Vec2 offset, Vec2 size) { return Place(Anchor::Center, offset, size); }
    /// Fills the parent, less a margin.
    RectTransform& Stretch(float margin = 0.f) { return Stretch(margin, margin, margin, margin); }
    RectTransform& Stretch(float left, float top, float right, float bottom);
    /// The parent's width less a margin, with the centre `offsetY` from the height `anchorY` (0 bottom, 1 top).
    RectTransform& Band(float anchorY, float offsetY, float height, float margin = 0.f);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    // These keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(LocalPosition()) - _anchorPoint; }
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + (size - _size)); }

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    /// The upright box around the corners; on an overlay canvas, in pixels.
    Rect WorldRect() const;

    void CopyRectFrom(const RectTransform& other);

    /// Moves on whenever this rectangle or a child is resized, shown, hidden or reordered, so that layouts can idle.
    std::uint64_t ShapeRevision() const { return _shapeRevision; }
    static std::uint64_t LatestShapeRevision() { return _latestShapeRevision; }
    void MarkShapeChanged();

private:
    friend class SceneObject;
    using SceneObject::SceneObject;

    void OnHolderChanged(bool keptWorldPlacement) override;
    RectTransform& Arrange(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 sizeDelta);
    RectTransform& Resolve(Vec2 anchoredPosition);
    Rect ParentRect() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100.f};
    Vec2 _size{100.f};
    Vec2 _anchorPoint{0.f};
    std::uint64_t _shapeRevision = 0;
    static inline std::uint64_t _latestShapeRevision = 0;
};

} // namespace Engine
