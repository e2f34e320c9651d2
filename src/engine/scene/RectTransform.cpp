/*
 * Keeps rectangles resolved eagerly. Setters for anchors, pivot and size delta store their inputs
 * and go through Resolve, which derives the size, places the pivot and repeats this for the
 * children. The anchored position is not stored: it is the local position less _anchorPoint, so it
 * must be read before that point moves.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Arrange(anchor, anchor, offset, size);
}

RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
    // With left 10 and right 30 in a parent 200 wide, the centre moves by -10 and the width is 200
    // - 40 = 160: from -90 to 70, leaving 10 and 30.
    return Arrange(Vec2(0.f), Vec2(1.f), Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, top + bottom));
}

RectTransform& RectTransform::Band(float anchorY, float offsetY, float height, float margin) {
    return Arrange({0.f, anchorY}, {1.f, anchorY}, {0.f, offsetY}, {-2.f * margin, height});
}

RectTransform& RectTransform::Arrange(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = Anchor::Center;
    _sizeDelta = sizeDelta;
    return Resolve(position);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // The argument is read against the old anchor point, so the same offset then applies from the
    // new one.
    return Resolve(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    // A new pivot shifts the local rectangle without resizing it, which Resolve would not notice.
    MarkShapeChanged();
    return Resolve(AnchoredPosition());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    const Rect parent = ParentRect();
    // A parent from -100 to 100 with anchors 0 and 1 and pivot 0.25 gives -100 + 200 * 0.25 = -50.
    _anchorPoint = parent.Min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    SetLocalPosition(Vec3(_anchorPoint + position, LocalPosition().z));
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta)
        return *this;
    _sizeDelta = sizeDelta;
    return Resolve(AnchoredPosition());
}

RectTransform& RectTransform::Resolve(Vec2 anchoredPosition) {
    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    if (std::exchange(_size, size) != size)
        MarkShapeChanged();
    SetAnchoredPosition(anchoredPosition);
    // Children measure themselves against this rectangle, so they come after its new size.
    for (SceneObject* child : Children())
        if (RectTransform* rect = child->AsRect())
            rect->Resolve(rect->AnchoredPosition());
    return *this;
}

void RectTransform::MarkShapeChanged() {
    _shapeRevision = ++_latestShapeRevision;
    if (RectTransform* parent = Holder() ? Holder()->AsRect() : nullptr)
        parent->_shapeRevision = _shapeRevision;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Holder()->AsRect();
    return parent ? parent->LocalRect() : Rect{};
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first(TransformPoint(Vec3(local.Min, 0.f)));
    // Starts from a real corner, since a box begun at zero would always include the origin.
    Rect box{first, first};
    for (const Vec2 corner : {Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y), local.Max}) {
        const Vec2 point(TransformPoint(Vec3(corner, 0.f)));
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

void RectTransform::CopyRectFrom(const RectTransform& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    Resolve(other.AnchoredPosition());
}

void RectTransform::OnHolderChanged(bool keptWorldPlacement) {
    const Vec3 localPosition = LocalPosition();
    // Chooses the delta that gives the present size under the new parent: 100 wide, stretched
    // across 300, needs -200. Resolve still moves the object with its anchor point, so the local
    // position is put back afterwards.
    if (keptWorldPlacement)
        _sizeDelta = _size - ParentRect().Size() * (_anchorMax - _anchorMin);
    Resolve(AnchoredPosition());
    if (keptWorldPlacement)
        SetLocalPosition(localPosition);
    SceneObject::OnHolderChanged(keptWorldPlacement);
}

} // namespace Engine
