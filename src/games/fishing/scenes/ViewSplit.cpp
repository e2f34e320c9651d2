/*
 * Each late frame sets both viewports to meet at height 1 - share, so neither overlaps the other.
 */
#include "games/fishing/scenes/ViewSplit.h"

#include "engine/core/Host.h"
#include "engine/render/Camera.h"

namespace _Fishing {

float ViewSplit::ShoreShare() const {
    const Vec2 screen = Host::Current().ScreenSize();
    if (screen.y <= 0.f)
        return MaxShoreShare;
    // A 1080 by 2400 screen gives min(0.48, 928.8 / 2400), about 0.39.
    return std::min(MaxShoreShare, screen.x * MaxShoreHeightToWidth / screen.y);
}

void ViewSplit::OnLateFrame() {
    const float share = ShoreShare();
    if (Shore)
        Shore->Viewport = {{0.f, 1.f - share}, {1.f, 1.f}};
    if (Lake)
        Lake->Viewport = {{0.f, 0.f}, {1.f, 1.f - share}};
}

} // namespace _Fishing
