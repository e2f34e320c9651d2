/*
 * Names and registers resource configs, and builds world units that keep a plain pointer to their
 * config, which therefore has to outlive them.
 */
#include "framework/resources/ResourceConfig.h"

#include "framework/resources/ResourceBehaviour.h"

#include "engine/assets/Assets.h"

namespace Drune::ResourceSystem {

void ResourceConfig::Register(std::string path, ResourceConfig config) {
    // "Resources/UpgradeToken" gives "UpgradeToken"; without a slash, npos + 1 wraps to 0 and the
    // whole path becomes the name.
    config.Name = path.substr(path.rfind('/') + 1);
    Assets::Register<ResourceConfig>(std::move(path), [config] { return config; }, {std::string(Label)});
}

ResourceBehaviour& ResourceConfig::GenerateSceneObject(ObjectRef parent) const {
    SceneObject& unit = ResourceTemplate.Instantiate();
    if (parent)
        unit.SetParent(parent, true);
    ResourceBehaviour& behaviour = unit.Add<ResourceBehaviour>();
    behaviour.Config = this;
    return behaviour;
}

} // namespace Drune::ResourceSystem
