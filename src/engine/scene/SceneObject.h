#pragma once

#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class RectTransform;
struct TemplateSource;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene, with a transform and components. It belongs to its parent; `Destroy` ends it.
class SceneObject : public Transform {
public:
    ~SceneObject() override;

    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0.f));
    /// A child for the UI: centred, 100 by 100.
    RectTransform& AddRect(std::string name);

    /// While a tree is being built the component sleeps until the tree is whole; otherwise it wakes inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Canvas/Popup/Close".
    std::string Path() const;
    /// The descendant at that path of names, shown or not.
    SceneObject* Find(std::string_view path) const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether this object and all its ancestors are active.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    /// Null unless this is a UI element.
    virtual RectTransform* AsRect() { return nullptr; }
    const RectTransform* AsRect() const { return const_cast<SceneObject*>(this)->AsRect(); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Changes whenever a component is added to any object or taken from it.
    static std::uint64_t ComponentRevision() { return _componentRevision; }

    /// The first component of that class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < Children().size(); ++i)
            if (Children()[i]->IsIncludedIn(search))
                match = Children()[i]->GetInChildren<T>(search);
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        CollectInChildren(search, matches);
        return matches;
    }

    template <class T>
    void CollectInChildren(Search search, std::vector<T*>& matches) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        for (const SceneObject* child : Children())
            if (child->IsIncludedIn(search))
                child->CollectInChildren(search, matches);
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParents<T>();
    }

    /// The template that this object is an instance or the prototype of, if any.
    const std::shared_ptr<TemplateSource>& Source() const { return _source; }
    void SetSource(std::shared_ptr<TemplateSource> source) { _source = std::move(source); }

    /// A root holds the top of a scene and is nobody's `Parent`.
    static std::unique_ptr<SceneObject> NewRoot(bool active);

protected:
    explicit SceneObject(std::string name);
    void OnHolderChanged(bool keptWorldPlacement) override;

private:
    friend class Lifecycle;
    friend class Transform;

    bool IsIncludedIn(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }
    void Adopt(Component* component);
    void AdoptChild(SceneObject* child);
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Ref<Component>>& affected);

    std::string _name;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = true;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<TemplateSource> _source;
    static inline std::uint64_t _componentRevision = 0;
};

inline SceneObject& Transform::Object() {
    return static_cast<SceneObject&>(*this);
}
inline const SceneObject& Transform::Object() const {
    return static_cast<const SceneObject&>(*this);
}

/// A parameter that means "this scene object": it takes an object or any of its components, by reference, pointer or
/// `Ref`.
class ObjectRef : public Ref<SceneObject> {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}

    template <std::derived_from<Tracked> T>
    ObjectRef(T* object) : Ref(object ? &object->Object() : nullptr) {}
    template <std::derived_from<Tracked> T>
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <class T>
    ObjectRef(const Ref<T>& object) : ObjectRef(object.Get()) {}
};

} // namespace Engine
