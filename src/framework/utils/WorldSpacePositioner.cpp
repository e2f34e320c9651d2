/*
 * Projects a world point to the screen late in the frame and divides the pixels by the canvas
 * scale to get canvas units.
 */
#include "framework/utils/WorldSpacePositioner.h"

#include "engine/render/Camera.h"

namespace Drune {

void WorldSpacePositioner::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec2 pixel = camera->WorldToScreen(position + worldSpaceOffset);
    rect->SetAnchoredPosition(pixel / Vec2(ParentCanvas->Object().LocalScale()) + Vec2(screenSpaceOffset));
}

} // namespace Drune
