/*
 * Lets the base class scroll first and then pulls the content's y back within the limits, so the
 * clamp has the last word.
 */
#include "framework/utils/ClampedScrollView.h"

namespace Drune {

void ClampedScrollView::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!Content)
        return;
    const Vec2 position = Content->AnchoredPosition();
    const float y = position.y < MinClampPosition ? MinClampPosition : std::min(position.y, MaxClampPosition);
    if (y != position.y)
        Content->SetAnchoredPosition({position.x, y});
}

} // namespace Drune
