/*
 * Checks the store each frame and, the first time it reports trouble, fades a notice in and out.
 * `_wasShown` is not reset here, so an instance shows it once, and the object outlives scene
 * changes to keep watching.
 */
#include "framework/feedback/SaveTroubleNotice.h"

#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"

namespace Drune {

Ref<SaveTroubleNotice> SaveTroubleNotice::Instance() {
    return Scenes::Find<SaveTroubleNotice>();
}

void SaveTroubleNotice::OnWake() {
    Scenes::KeepAcrossScenes(Object());
    _notice->Object().SetActive(false);
}

void SaveTroubleNotice::OnFrame() {
    if (!_wasShown && !Store::Trouble().empty())
        Show();
}

void SaveTroubleNotice::Show() {
    _wasShown = true;
    _notice->SetBlocksPresses(false);
    _notice->Object().SetActive(true);
    // Captured by value and tested in `hide`, as the notice may be gone by then.
    const ObjectRef notice(_notice->Object());
    const auto hide = [notice] {
        if (notice)
            notice->SetActive(false);
    };
    _sequence = Sequence(this)
                    .Append(FadeTo(_notice, 1.f, _fadeSeconds).From(0.f))
                    .Wait(_showSeconds)
                    .Append(FadeTo(_notice, 0.f, _fadeSeconds))
                    .Call(hide)
                    .RealTime();
}

} // namespace Drune
