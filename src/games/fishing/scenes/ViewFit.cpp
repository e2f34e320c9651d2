/*
 * Recomputes the field of view on each late frame, never going below the angle that the camera had
 * at the start.
 */
#include "games/fishing/scenes/ViewFit.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace _Fishing {

void ViewFit::OnStart() {
    _authoredFieldOfView = Object().Get<Camera>()->FieldOfView;
}

void ViewFit::OnLateFrame() {
    Camera& camera = *Object().Get<Camera>();
    const Rect pixels = camera.PixelRect();
    if (pixels.IsEmpty())
        return;
    const float aspect = pixels.Size().x / pixels.Size().y;
    // With the defaults and an aspect of 0.5 this is 2 * atan(5 / 8), about 64 degrees.
    const float needed = glm::degrees(2.f * std::atan(MinWidth * 0.5f / (aspect * Distance)));
    camera.FieldOfView = std::max(_authoredFieldOfView, needed);
}

} // namespace _Fishing
