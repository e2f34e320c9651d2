#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>

namespace Drune::ComponentExtensions {
using namespace Engine;

/// A class opts in to being copied by a `CopyFieldsFrom` that copies what it declares itself, and nothing inherited.
template <class T>
concept CopiesFields = requires(T& copy, const T& original) {
    copy.CopyFieldsFrom(original);
};

/// Null, with nothing copied, unless both are of exactly the same class.
template <CopiesFields T>
T* GetCopyOf(Component& component, const T& other) {
    if (typeid(component) != typeid(other))
        return nullptr;
    T& copy = static_cast<T&>(component);
    copy.CopyFieldsFrom(other);
    return &copy;
}

template <CopiesFields T>
T* AddComponent(SceneObject& object, const T& toAdd) {
    return GetCopyOf(object.Add<T>(), toAdd);
}

} // namespace Drune::ComponentExtensions
