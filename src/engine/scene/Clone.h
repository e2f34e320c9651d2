#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace Engine {

/// Tells which copy each object and component of a cloned subtree became.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

    /// The copy of an object or component of the subtree; null for what lies outside it or did not opt in.
    Tracked* CopyOf(const Tracked& original) const;
    /// Whether it is an object of the subtree or a component on one, copied or not.
    bool IsInside(const Tracked& original) const;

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

/// Where a clone stands: at the original's local placement under its own parent, or where the original is seen, as a
/// copy of a control that must stay on its spot above a cover.
enum class ClonePlace { SameLocal, SameWorld };

/// Copies a live subtree under `parent` (none: the top of the scene). The copy wakes inside the call.
SceneObject& Clone(const SceneObject& original, ObjectRef parent = {}, ClonePlace place = ClonePlace::SameLocal);

} // namespace Engine
