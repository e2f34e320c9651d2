#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/resources/TypedAssetReference.h"

namespace Drune::ResourceSystem {
using namespace Engine;

class ResourceBehaviour;

/// One kind of resource. Its name, the last part of its asset path, is its identity in stored inventories.
class ResourceConfig {
public:
    static constexpr std::string_view Label = "resource";

    std::string Name;
    /// One unit of the resource, as the world shows it.
    Template<> ResourceTemplate;
    std::string Title;
    Sprite Icon;

    virtual ~ResourceConfig() = default;

    /// Registers the config under `path` with the label that the registry reads, naming it after the path's last part.
    static void Register(std::string path, ResourceConfig config);

    /// A unit under `parent`, placed where the template places it in the world.
    virtual ResourceBehaviour& GenerateSceneObject(ObjectRef parent) const;
};

using ResourceConfigRef = TypedAssetReference<ResourceConfig>;

} // namespace Drune::ResourceSystem
