/*
 * Fills the registries that the yard reads by name: two resources, the teams, and the interactions
 * and items. No scene object is built here; each resource keeps a template that makes its model on
 * demand.
 */
#include "games/sandbox/yard/YardContent.h"

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/resources/ResourceAssets.h"
#include "framework/resources/ResourceConfig.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/yard/YardInteractions.h"
#include "games/sandbox/yard/YardItems.h"

namespace Yard::YardContent {
namespace {

// The template runs later, so it holds its own copy of the full name: "log" gives
// "sandbox/models/log".
ResourceConfig Unit(const char* model, const char* title, const char* icon) {
    ResourceConfig config;
    const std::string name = std::string("sandbox/models/") + model;
    config.ResourceTemplate =
        Template<>([name](SceneObject& parent) -> SceneObject& { return Model::Instantiate(name, parent); });
    config.Title = title;
    config.Icon = Sprite(icon);
    return config;
}

// These ids match `TeamID` in a `CharacterSpec`; its `Team` string picks the model separately, so
// the two must agree.
TeamsConfig Teams() {
    TeamsConfig teams;
    teams.TeamConfigs = {{.TeamID = 0, .TeamColor = Color::Hex(0x3f8cff)},
                         {.TeamID = 1, .TeamColor = Color::Hex(0xf0524f)}};
    return teams;
}

} // namespace

void Register() {
    ResourceConfig::Register(std::string(Wood), Unit("log", "Wood", "sandbox/art/wood"));
    ResourceConfig::Register(std::string(Stone), Unit("stone", "Stone", "sandbox/art/stone"));
    ResourceAssets::Register();
    Assets::Register<TeamsConfig>(std::string(TeamsConfig::Path), Teams);
    YardInteractions::Register();
    YardItems::Register();
}

} // namespace Yard::YardContent
