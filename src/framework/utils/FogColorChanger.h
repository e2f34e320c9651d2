/*
 * Turns the camera's height into a blend of two colours each frame and writes it to the shared fog
 * tint.
 */
#pragma once

#include "engine/render/Camera.h"

namespace Drune {
using namespace Engine;

/// Tints the fog by the camera's height.
class FogColorChanger : public Component {
public:
    Color lowAltitudeFogColor = Colors::White;
    Color highAltitudeFogColor = Colors::Blue;
    Ref<Transform> cameraTransform;
    float lowAltitude = 0.f;
    float highAltitude = 50.f;

private:
    void OnFrame() override {
        // Between 0 and 50, a height of 25 gives 0.5, an even mix.
        const float height = InverseLerp(lowAltitude, highAltitude, cameraTransform->Position().y);
        Fog::Tint = Lerp(lowAltitudeFogColor, highAltitudeFogColor, height);
    }
};

} // namespace Drune
