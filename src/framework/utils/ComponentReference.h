#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "framework/utils/AssetReference.h"

namespace Drune {
using namespace Engine;

/// Names a template whose root carries a `T`. Assets load inside the call, so a `Ref` serves as the finished handle.
template <class T>
class ComponentReference : public AssetReference {
public:
    using AssetReference::AssetReference;

    Ref<T> InstantiateAsync(Vec3 position, Quat rotation, ObjectRef parent = {}) const {
        return ObjectReady(Source().Instantiate({parent, position, rotation}));
    }

    Ref<T> InstantiateAsync(ObjectRef parent = {}, bool instantiateInWorldSpace = false) const {
        if (!instantiateInWorldSpace)
            return ObjectReady(Source().InstantiateUnder(parent));
        Ref<SceneObject> instance;
        BuildTree([&] {
            instance = Source().Instantiate();
            instance->SetParent(parent);
        });
        return ObjectReady(*instance);
    }

    /// The component of the template's prototype.
    Ref<T> LoadAssetAsync() const { return ObjectReady(Source().Prototype()); }
    static Ref<T> ObjectReady(const SceneObject& object) { return object.Get<T>(); }

    static bool ValidateAsset(const Tracked& asset) {
        const auto* object = dynamic_cast<const SceneObject*>(&asset);
        return object && object->Get<T>();
    }
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

    static void ReleaseInstance(Ref<T> instance) {
        if (instance)
            Destroy(instance->Object());
    }

private:
    const Template<>& Source() const { return Assets::Load<Template<>>(Key()); }
};

} // namespace Drune
