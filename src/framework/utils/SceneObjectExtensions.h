#pragma once

#include "engine/scene/Component.h"

namespace Drune::SceneObjectExtensions {
using namespace Engine;

/// Sets the layer of the object and of all its descendants.
void SetInternalLayer(Transform& transform, int layer);
inline void SetRecursiveLayer(SceneObject& object, int layer) {
    SetInternalLayer(object, layer);
}

/// Depth first. Depth 0 is the children, 1 adds theirs, and a negative depth is the whole subtree.
std::vector<SceneObject*> GetChildrenRecursively(const Transform& transform, int depth = -1);

/// Copies the world position, the world rotation and the local scale.
void CopyFrom(Transform& target, const Transform& source);

template <class T>
T& GetComponentOrAdd(SceneObject& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

/// Each object's `T`, depth first. A descendant that carries a `Boundary` is looked at, but not below.
template <class T, class Boundary>
std::vector<T*> GetComponentsInChildrenUntilNextComponent(const SceneObject& root) {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        if (T* component = object.Get<T>())
            found.push_back(component);
        if (&object == &root || !object.Get<Boundary>())
            for (const SceneObject* child : object.Children())
                self(self, *child);
    };
    visit(visit, root);
    return found;
}

template <class T, class Boundary>
T* GetComponentInChildrenUntilNextComponent(const SceneObject& root) {
    const std::vector<T*> found = GetComponentsInChildrenUntilNextComponent<T, Boundary>(root);
    return found.empty() ? nullptr : found.front();
}

} // namespace Drune::SceneObjectExtensions
