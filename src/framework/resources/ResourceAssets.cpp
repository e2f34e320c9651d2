/*
 * Registers the upgrade token, the stacking defaults and the collectible template as assets. It
 * has to run before the first resource lookup, because ResourceSystem reads the labelled configs
 * once and keeps that list.
 */
#include "framework/resources/ResourceAssets.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/resources/CollectibleResource.h"
#include "framework/resources/StackingConfig.h"

namespace Drune::ResourceAssets {
using namespace ResourceSystem;

namespace {

constexpr std::string_view TokenIcon = "framework/art/upgrade-token";

SceneObject& AddTokenUnit(SceneObject& parent) {
    SceneObject& unit = parent.AddChild("UpgradeToken");
    unit.Add<SpriteRenderer>(Sprite(TokenIcon));
    return unit;
}

} // namespace

void Register() {
    ResourceConfig token;
    token.ResourceTemplate = Template<>(AddTokenUnit);
    token.Title = "Upgrade token";
    token.Icon = TokenIcon;
    // The token's Name is left unset above, since registration derives it from the path.
    ResourceConfig::Register(std::string(UpgradeToken), token);
    StackingConfig::RegisterDefault();
    CollectibleResource::RegisterTemplate();
}

} // namespace Drune::ResourceAssets
