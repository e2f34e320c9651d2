/*
 * Works out world matrices, rotations and scales on demand from local values and the holders
 * above. Changing a local value sets stale bits here and on descendants that hold a result; the
 * next read recomputes the part from the parent's, and MarkClean then tells the holder that a
 * child has something to clear. A move skips subtrees without such a record, so code that clears a
 * stale bit must go through MarkClean. AttachTo and Detach keep the holder pointer, its child list
 * and that record in step.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {
namespace {

/// The turn as it looks through the mirrors of a negative scale.
Quat Mirrored(Quat turn, Vec3 scale) {
    // Each axis takes the signs of the other two: scale (-1, 1, 1) keeps turn.x and negates turn.y
    // and turn.z. Applied twice it gives the turn back, which SetRotation relies on to undo
    // UpdateRotation.
    const Vec3 sign = glm::mix(Vec3(1.f), Vec3(-1.f), glm::lessThan(scale, Vec3(0.f)));
    return {turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y};
}

void MarkChildrenChanged(SceneObject& holder) {
    if (RectTransform* rect = holder.AsRect())
        rect->MarkShapeChanged();
}

} // namespace

void Transform::LeaveTree() {
    // Nothing here shortens the list, so deleting a child must take it out of _children, as Detach
    // does.
    while (!_children.empty())
        delete _children.back();
    Detach();
}

void Transform::UpdateRotation() const {
    _rotation = _holder ? _holder->Rotation() * Mirrored(_localRotation, _holder->WorldScale()) : _localRotation;
    MarkClean(StaleRotation);
}

void Transform::UpdateWorldScale() const {
    _worldScale = _holder ? _holder->WorldScale() * _localScale : _localScale;
    MarkClean(StaleScale);
}

void Transform::MarkClean(Stale part) const {
    _stale &= std::uint8_t(~part);
    if (!_holder)
        return;
    _holder->_cleanInChildren |= part;
    if (!_isKeptClean)
        _holder->KeepClean(*this);
}

void Transform::KeepClean(const Transform& child) const {
    child._isKeptClean = true;
    // A fourth child is not stored but raises the count to 4, which means that the list is
    // incomplete and a move must visit all children.
    if (_cleanChildCount < KeptCleanChildren)
        _cleanChildren[_cleanChildCount] = &child;
    _cleanChildCount = std::min<std::uint8_t>(_cleanChildCount + 1, KeptCleanChildren + 1);
}

void Transform::ForgetClean(const Transform& child) const {
    if (!std::exchange(child._isKeptClean, false) || _cleanChildCount > KeptCleanChildren)
        return;
    const auto kept = _cleanChildren.begin() + _cleanChildCount;
    *std::find(_cleanChildren.begin(), kept, &child) = *(kept - 1);
    --_cleanChildCount;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _holder->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? Mirrored(glm::conjugate(_holder->Rotation()) * rotation, _holder->WorldScale())
                              : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? _holder->InverseTransformPoint(world) : world;
    return Divided(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::UpdateWorldMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(glm::vec4(axes[0] * _localScale.x, 0.f), glm::vec4(axes[1] * _localScale.y, 0.f),
                     glm::vec4(axes[2] * _localScale.z, 0.f), glm::vec4(_localPosition, 1.f));
    _worldMatrix = Parent() ? _holder->WorldMatrix() * local : local;
    MarkClean(StaleMatrix);
}

void Transform::MarkSubtreeMoved(Stale parts) const {
    _stale |= parts;
    if (!(_cleanInChildren & parts))
        return;
    _cleanInChildren &= std::uint8_t(~parts);
    if (_cleanChildCount > KeptCleanChildren)
        MarkEveryChild(parts);
    else
        MarkCleanChildren(parts);
}

/// A child stays kept while it holds a part that this move left alone.
void Transform::MarkCleanChildren(Stale parts) const {
    std::uint8_t kept = 0;
    for (std::uint8_t i = 0; i < _cleanChildCount; ++i) {
        const Transform* child = _cleanChildren[i];
        child->MarkMoved(parts);
        // A child that held everything and loses only its matrix has _stale 1, not 7, and stays
        // listed for a later turn or rescale.
        if (child->_stale != StaleAll)
            _cleanChildren[kept++] = child;
        else
            child->_isKeptClean = false;
    }
    _cleanChildCount = kept;
}

/// Children are kept by name again once none holds anything.
void Transform::MarkEveryChild(Stale parts) const {
    for (const Transform* child : _children) {
        child->MarkMoved(parts);
        child->_isKeptClean &= parts != StaleAll;
    }
    if (parts == StaleAll)
        _cleanChildCount = 0;
}

SceneObject* Transform::Parent() const {
    return _holder && _holder->_holder ? _holder : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
    SceneObject& holder = parent ? parent->Object() : Scenes::Root();
    if (&holder == _holder)
        return;
    if (&holder == this || holder.IsDescendantOf(*this))
        throw std::logic_error("\"" + Object().Name() + "\" cannot become its own descendant.");
    // Read before AttachTo, which makes all three stale and would have them worked out under the
    // new holder.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    AttachTo(holder);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Divided(scale, holder.WorldScale()));
    }
    OnHolderChanged(keepWorldPlacement);
}

void Transform::AttachTo(SceneObject& holder) {
    Detach();
    _holder = &holder;
    holder._children.push_back(&Object());
    MarkChildrenChanged(holder);
    // With every part stale, the next read reports to the new holder through MarkClean. A part
    // left clean would be missing from its record, and its moves would not reach this object.
    MarkSubtreeMoved(StaleAll);
}

void Transform::Detach() {
    if (!_holder)
        return;
    // Done while _holder is still set, or the old holder would keep a pointer to a child that has
    // left.
    _holder->ForgetClean(*this);
    _holder->_children.erase(_holder->_children.begin() + SiblingIndex());
    MarkChildrenChanged(*_holder);
    _holder = nullptr;
}

bool Transform::IsDescendantOf(const Transform& ancestor) const {
    return _holder && (_holder == &ancestor || _holder->IsDescendantOf(ancestor));
}

int Transform::SiblingIndex() const {
    // Searches from the back, where AttachTo adds. The object must have a holder and be in its
    // list, since nothing else ends the loop.
    int index = _holder->ChildCount() - 1;
    while (_holder->_children[std::size_t(index)] != &Object())
        --index;
    return index;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = _holder->_children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The index counts places after the removal: of 4 children 3 remain, so the 4 from
    // SetAsLastSibling is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), &Object());
    MarkChildrenChanged(*_holder);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(_holder->ChildCount());
}

} // namespace Engine
