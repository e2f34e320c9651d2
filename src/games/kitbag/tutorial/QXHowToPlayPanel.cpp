/*
 * On waking, queues a pause, an activation and a growth for each page on one real-time sequence,
 * so no page starts before the last has grown.
 */
#include "games/kitbag/tutorial/QXHowToPlayPanel.h"

#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

constexpr float FirstPause = 0.5f;
constexpr float LaterPause = 1.f;
constexpr float GrowSeconds = 0.5f;

} // namespace

void QXHowToPlayPanel::OnWake() {
    const Sequence pages(this);
    pages.RealTime();
    // Page one appears at 0.5 s and is grown at 1.0, page two takes 2.0 to 2.5, page three 3.5 to
    // 4.0.
    for (const Ref<SceneObject>& page : {_panel1, _panel2, _panel3})
        pages.Wait(page == _panel1 ? FirstPause : LaterPause)
            .Call([page] { page->SetActive(true); })
            .Append(GrowIn(page, GrowSeconds));
}

} // namespace Kitbag
