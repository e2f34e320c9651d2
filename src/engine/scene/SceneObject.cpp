/*
 * Maintains the object tree, its components and its activity. An object's own flag is combined
 * with its holder's into a cached _isActive, which is spread downwards whenever it changes.
 * Lifecycle hears of added components and of those whose object's activity changed.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components go first, while the object still has its place in the tree.
    _components.clear();
    ++_componentRevision;
    LeaveTree();
}

std::unique_ptr<SceneObject> SceneObject::NewRoot(bool active) {
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    root->_isActive = root->_isActiveSelf = active;
    return root;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    auto* child = new SceneObject(std::move(name));
    child->SetLocalPosition(localPosition);
    AdoptChild(child);
    return *child;
}

RectTransform& SceneObject::AddRect(std::string name) {
    auto* child = new RectTransform(std::move(name));
    AdoptChild(child);
    // Needs the parent's rectangle, so the child is attached before.
    return child->SetAnchoredPosition(Vec2(0.f));
}

void SceneObject::AdoptChild(SceneObject* child) {
    child->AttachTo(*this);
    // A new child is active in itself, so its activity is simply its parent's.
    child->_isActive = _isActive;
}

void SceneObject::Adopt(Component* component) {
    _components.emplace_back(component);
    ++_componentRevision;
    component->_object = this;
    Lifecycle::OnAdded(*component);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

// A failed branch does not end the search: for "A/B" with two children named A, the second is
// tried when the first has no B.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : Children())
        if (child->_name == path.substr(0, slash))
            if (SceneObject* match = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return match;
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active && AsRect())
        AsRect()->MarkShapeChanged();
    RefreshActivity();
}

void SceneObject::OnHolderChanged(bool) {
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool active = _isActiveSelf && (!Holder() || Holder()->_isActive);
    if (active == _isActive)
        return;
    // The components are collected first, so Lifecycle runs only once the flags of the whole
    // subtree are set.
    std::vector<Ref<Component>> affected;
    SpreadActivity(active, affected);
    Lifecycle::Refresh(std::move(affected));
}

void SceneObject::SpreadActivity(bool active, std::vector<Ref<Component>>& affected) {
    _isActive = active;
    for (const auto& component : _components)
        affected.emplace_back(component.get());
    // A child that is inactive in itself stays inactive either way, and so does all beneath it.
    for (SceneObject* child : Children())
        if (child->_isActiveSelf)
            child->SpreadActivity(active, affected);
}

} // namespace Engine
