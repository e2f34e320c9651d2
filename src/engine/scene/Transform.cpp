#include "engine/scene/Transform.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The turn as it looks through the mirrors of a negative scale.
Quat Mirrored(Quat turn, Vec3 scale) {
    const Vec3 sign = glm::mix(Vec3(1.f), Vec3(-1.f), glm::lessThan(scale, Vec3(0.f)));
    return {turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y};
}

void MarkChildrenChanged(SceneObject& holder) {
    if (RectTransform* rect = holder.AsRect())
        rect->MarkShapeChanged();
}

} // namespace

void Transform::LeaveTree() {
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
    if (_holder)
        _holder->_cleanInChildren |= part;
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

void Transform::MarkSubtreeMoved(Stale parts) {
    _stale |= parts;
    if (!(_cleanInChildren & parts))
        return;
    _cleanInChildren &= std::uint8_t(~parts);
    for (Transform* child : _children)
        child->MarkMoved(parts);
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
    MarkSubtreeMoved(StaleAll);
}

void Transform::Detach() {
    if (!_holder)
        return;
    _holder->_children.erase(_holder->_children.begin() + SiblingIndex());
    MarkChildrenChanged(*_holder);
    _holder = nullptr;
}

bool Transform::IsDescendantOf(const Transform& ancestor) const {
    return _holder && (_holder == &ancestor || _holder->IsDescendantOf(ancestor));
}

int Transform::SiblingIndex() const {
    int index = _holder->ChildCount() - 1;
    while (_holder->_children[std::size_t(index)] != &Object())
        --index;
    return index;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = _holder->_children;
    siblings.erase(siblings.begin() + SiblingIndex());
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), &Object());
    MarkChildrenChanged(*_holder);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(_holder->ChildCount());
}

} // namespace Engine
