/*
 * Copies a subtree in two passes. The first builds the objects and those components that opt in,
 * noting each pair in a CloneMap; the second lets the copied components look up their references
 * there. The second must wait for the first, because a reference may point to a part copied later.
 * Both run within one BuildTree, so that rewiring comes before waking.
 */
#include "engine/scene/Clone.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

SceneObject& CopyObject(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = original.AsRect() ? parent.AddRect(original.Name()) : parent.AddChild(original.Name());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (original.AsRect())
        copy.AsRect()->CopyRectFrom(*original.AsRect());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

SceneObject& CopyTree(const SceneObject& original, SceneObject& parent, const SceneObject* top, CloneMap& map) {
    SceneObject& copy = CopyObject(original, parent);
    map.Add(original, copy);
    for (const auto& component : original.Components())
        if (Component* clone = component->CloneOnto(copy))
            map.Add(*component, *clone);
    // The outermost copy is remembered because it may land among the children being walked.
    // Cloning A, with child B, under A itself leaves A holding B and the copy: B is copied and the
    // copy skipped, or the recursion would never end.
    top = top ? top : &copy;
    for (int i = 0; i < original.ChildCount(); ++i)
        if (&original.Child(i) != top)
            CopyTree(original.Child(i), copy, top, map);
    return copy;
}

/// A rectangle keeps its size; the anchors, as copied, decide how it follows its new parent from then on.
void PlaceWhereSeen(SceneObject& copy, const SceneObject& original) {
    if (copy.AsRect())
        copy.AsRect()->SetSize(original.AsRect()->Size());
    // The parent's scale is divided out: an original seen at 2, under a new parent at 4, gets a
    // local 0.5.
    const Vec3 parentScale = copy.Parent() ? copy.Parent()->WorldScale() : Vec3(1.f);
    copy.SetPosition(original.Position());
    copy.SetRotation(original.Rotation());
    copy.SetLocalScale(Divided(original.WorldScale(), parentScale));
}

} // namespace

Tracked* CloneMap::CopyOf(const Tracked& original) const {
    const auto copy = _copies.find(&original);
    return copy == _copies.end() ? nullptr : copy->second;
}

// A component that did not opt in has no entry of its own, so its object is looked up instead.
bool CloneMap::IsInside(const Tracked& original) const {
    const auto* component = dynamic_cast<const Component*>(&original);
    return _copies.contains(component ? static_cast<const Tracked*>(&component->Object()) : &original);
}

SceneObject& Clone(const SceneObject& original, ObjectRef parent, ClonePlace place) {
    SceneObject* copy = nullptr;
    BuildTree([&] {
        CloneMap map;
        copy = &CopyTree(original, parent ? *parent : Scenes::Root(), nullptr, map);
        if (place == ClonePlace::SameWorld)
            PlaceWhereSeen(*copy, original);
        for (Component* component : copy->GetAllInChildren<Component>(Search::IncludeInactive))
            component->Rewire(map);
    });
    return *copy;
}

} // namespace Engine
