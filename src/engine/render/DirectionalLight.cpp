/*
 * Lists the running lights as they are enabled and disabled, and joins the latest one's settings
 * with the fog.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<Ref<DirectionalLight>> runningLights;

} // namespace

Lighting DirectionalLight::Current() {
    Lighting lighting{.FogTint = Fog::Tint, .FogStart = Fog::Start, .FogEnd = Fog::End};
    if (!runningLights.empty()) {
        // When this light is disabled, the one enabled before it takes over. With none left, the
        // defaults of Lighting stand.
        const DirectionalLight& light = *runningLights.back();
        lighting.Direction = glm::normalize(light.Object().Rotation() * Forward);
        lighting.Light = light.Tint;
        lighting.Ambient = light.Ambient;
    }
    return lighting;
}

void DirectionalLight::OnEnable() {
    runningLights.emplace_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(runningLights, Ref(this));
}

} // namespace Engine
