#pragma once

#include "engine/render/Bounds.h"

namespace Drune::TransformExtensions {
using namespace Engine;

/// Walks the children by index and looks at the parent afresh at every step, so children may be added on the way.
template <class T>
class ChildWalk {
public:
    explicit ChildWalk(const Transform& parent) : _parent(&parent) { SkipMisfits(); }

    ChildWalk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    T& operator*() const { return *Current(); }
    void operator++() { ++_index, SkipMisfits(); }
    bool operator==(std::default_sentinel_t) const { return _index >= _parent->ChildCount(); }

private:
    T* Current() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &_parent->Child(_index);
        else
            return _parent->Child(_index).template Get<T>();
    }

    void SkipMisfits() {
        while (*this != end() && !Current())
            ++_index;
    }

    const Transform* _parent;
    int _index = 0;
};

/// The direct children, or the `T` of each that has one.
template <class T = SceneObject>
ChildWalk<T> Children(const Transform& parent) {
    return ChildWalk<T>(parent);
}

/// The children leave at once and are destroyed at the end of the frame.
void DestroyAllChildren(Transform& transform);
inline void DestroyAllChildrenImmediate(Transform& transform) {
    DestroyAllChildren(transform);
}

/// The box around the origin and all meshes below it; exact only for meshes that are not turned against it.
Bounds GetLocalBoundsForObject(const Transform& transform);

/// Of pointers or `Ref`s to objects or components, the first of the nearest; null when there is none.
template <class Pointer>
Pointer GetClosestObject(const std::vector<Pointer>& allObjects, Vec3 position) {
    const auto distance = [&](const Pointer& item) { return SqrLength(item->Object().Position() - position); };
    return allObjects.empty() ? Pointer() : std::ranges::min(allObjects, {}, distance);
}

} // namespace Drune::TransformExtensions
