#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Builds a tree at run time: nothing made inside `build` wakes until it returns.
void BuildTree(const std::function<void()>& build);

/// Where an instance goes. Without a position or rotation it keeps the local ones that its template gives it.
struct Placement {
    ObjectRef parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// What all copies of one `Template` share.
struct TemplateSource : std::enable_shared_from_this<TemplateSource> {
    SceneObject& Instantiate(const Placement& placement);
    SceneObject& Prototype();
    /// Whether nothing but its own prototype still knows this template.
    bool IsAbandoned() const { return weak_from_this().use_count() == 1; }

    std::function<SceneObject&(SceneObject& parent)> Build;

private:
    Ref<SceneObject> _prototype;
};

/// A recipe for an object: a function that adds one child to the parent that it is given and returns that child, or a
/// component `T` on it. Cheap to copy.
template <class T = SceneObject>
class Template {
public:
    Template() = default;

    template <class Builder>
    requires std::is_invocable_v<Builder&, SceneObject&> Template(Builder build)
        : _source(std::make_shared<TemplateSource>()) {
        _source->Build = [build](SceneObject& parent) -> SceneObject& { return build(parent).Object(); };
    }

    template <class U>
    requires(!std::is_same_v<T, U>) Template(const Template<U>& other)
        : _source(other._source), _parent(other._parent) {}

    /// The template that `object` is an instance or the prototype of.
    static Template Of(const SceneObject& object) {
        Template result;
        result._source = object.Source();
        return result;
    }

    /// The same template, with a parent for the instances that name none.
    Template Under(ObjectRef parent) const {
        Template result = *this;
        result._parent = parent;
        return result;
    }
    Ref<SceneObject> Parent() const { return _parent; }

    explicit operator bool() const { return _source != nullptr; }

    /// Runs the function again. The instance wakes inside the call, or with the tree that is being built around it.
    T& Instantiate(Placement placement = {}) const {
        if (!placement.parent)
            placement.parent = _parent;
        return PartOf(Source().Instantiate(placement));
    }
    T& InstantiateUnder(ObjectRef parent) const { return Instantiate({.parent = parent}); }
    T& InstantiateAt(Vec3 position, Quat rotation = NoRotation) const { return Instantiate({{}, position, rotation}); }

    /// An instance that never wakes, to read the authored values from.
    T& Prototype() const { return PartOf(Source().Prototype()); }

private:
    template <class>
    friend class Template;

    TemplateSource& Source() const {
        if (!_source)
            throw std::logic_error("A template was used that was never set.");
        return *_source;
    }

    static T& PartOf(SceneObject& root) { return *Ref<T>(Pick(root)); }
    static T* Pick(SceneObject& root) {
        if constexpr (std::is_base_of_v<Transform, T>)
            return dynamic_cast<T*>(&root);
        else
            return root.Get<T>();
    }

    std::shared_ptr<TemplateSource> _source;
    ObjectRef _parent;
};

} // namespace Engine
