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
    top = top ? top : &copy;
    for (int i = 0; i < original.ChildCount(); ++i)
        if (&original.Child(i) != top)
            CopyTree(original.Child(i), copy, top, map);
    return copy;
}

} // namespace

SceneObject& Clone(const SceneObject& original, ObjectRef parent) {
    SceneObject* copy = nullptr;
    BuildTree([&] {
        CloneMap map;
        copy = &CopyTree(original, parent ? *parent : Scenes::Root(), nullptr, map);
        for (Component* component : copy->GetAllInChildren<Component>(Search::IncludeInactive))
            component->Rewire(map);
    });
    return *copy;
}

} // namespace Engine
