#include "widgets/Notices.h"

#include "framework/feedback/SaveTroubleNotice.h"
#include "widgets/Panels.h"

namespace Widgets {
namespace {

/// Below the counters and titles that screens pin to their top edge, and above the middle, where the main actions are.
constexpr Spot NoticeSpot = At(Anchor::Top, {0.f, -430.f}, {900.f, 124.f});

} // namespace

void AddSaveTroubleNotice(SceneObject& root, const Caption& text) {
    if (Drune::SaveTroubleNotice::Instance())
        return;
    RectTransform& screen = AddScreen(root, "SaveTroubleNotice", NoticeOrder);
    auto& notice = screen.Add<Drune::SaveTroubleNotice>();
    RectTransform& pill = AddPill(screen, "Notice", NoticeSpot);
    AddIcon(pill, "Icon", Inside(Anchor::Left, {22.f, 0.f}, Vec2(80.f)), Skin("alert"));
    AddLabel(pill, "Text", Stretched(122.f, 8.f, 30.f, 8.f), text, Styles::Body.Left());
    notice._notice = pill.Add<CanvasGroup>();
}

} // namespace Widgets
