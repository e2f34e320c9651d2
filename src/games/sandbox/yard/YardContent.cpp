#include "games/sandbox/yard/YardContent.h"

#include "engine/render/Model.h"
#include "framework/resources/ResourceAssets.h"
#include "framework/resources/ResourceConfig.h"
#include "games/sandbox/Namespaces.h"

namespace Yard::YardContent {
namespace {

ResourceConfig Unit(const char* model, const char* title, const char* icon) {
    ResourceConfig config;
    const std::string name = std::string("sandbox/models/") + model;
    config.ResourceTemplate =
        Template<>([name](SceneObject& parent) -> SceneObject& { return Model::Instantiate(name, parent); });
    config.Title = title;
    config.Icon = Sprite(icon);
    return config;
}

} // namespace

void Register() {
    ResourceConfig::Register(std::string(Wood), Unit("log", "Wood", "sandbox/art/wood"));
    ResourceConfig::Register(std::string(Stone), Unit("stone", "Stone", "sandbox/art/wood"));
    ResourceAssets::Register();
}

} // namespace Yard::YardContent
