#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace Engine {

/// Tells which copy each object and component of a cloned subtree became.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

    /// Points each reference at the copy of its target; those that point out of the subtree stay.
    template <class... Fields>
    void operator()(Fields&... fields) const {
        (Rewire(fields), ...);
    }

private:
    template <class T>
    void Rewire(Ref<T>& reference) const {
        if (const auto copy = _copies.find(reference.template As<Tracked>()); copy != _copies.end())
            reference = dynamic_cast<T*>(copy->second);
    }

    template <class T>
    void Rewire(std::vector<T>& references) const {
        for (T& reference : references)
            Rewire(reference);
    }

    std::unordered_map<const Tracked*, Tracked*> _copies;
};

/// The base by which a component opts in to cloning: its copy constructor copies the fields, and its `Rewire` lists
/// those that may point into the subtree.
template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    Component* CloneOnto(SceneObject& target) const override {
        return &target.Add<Self>(static_cast<const Self&>(*this));
    }
};

/// Copies a live subtree, with the same local placement, under `parent` (none: the top of the scene). The copy wakes
/// inside the call.
SceneObject& Clone(const SceneObject& original, ObjectRef parent = {});

} // namespace Engine
