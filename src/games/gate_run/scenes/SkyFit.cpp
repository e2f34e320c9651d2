/*
 * Late in each frame, scales the backdrop by the larger view-to-picture ratio, but never below 1.
 */
#include "games/gate_run/scenes/SkyFit.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace VJ {

void SkyFit::OnLateFrame() {
    const Camera* camera = Object().GetInParents<Camera>();
    if (!camera || Size.x <= 0.f || Size.y <= 0.f)
        return;
    const Vec2 view = camera->OrthographicViewSize();
    // A 16 by 34 view over the default 16 by 27.2 picture gives 1.25 on every axis, so nothing is
    // stretched.
    const Vec3 scale(std::max({1.f, view.x / Size.x, view.y / Size.y}));
    if (Object().LocalScale() != scale)
        Object().SetLocalScale(scale);
}

} // namespace VJ
