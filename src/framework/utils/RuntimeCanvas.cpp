/*
 * CreateCanvas builds the canvas and a transparent, disabled cover. It has to run before the
 * getters and CoverFadeRoutine, which use both without a check. The routine moves the cover's
 * alpha from its present value, so a fade can begin halfway through another.
 */
#include "framework/utils/RuntimeCanvas.h"

namespace Drune {

namespace {

constexpr Vec2 ReferenceSize{1000.f, 2000.f};

} // namespace

void RuntimeCanvas::CreateCanvas(int sortingOrder) {
    _canvas = Object().Add<Engine::Canvas>(sortingOrder);
    _canvas->ReferenceSize = ReferenceSize;
    _canvas->MatchesHeight = true;
    _canvas->FitToScreen();
    _coverBg = Object().AddRect("cover").Stretch().Add<Image>(Sprite(), DefaultCoverColor.WithAlpha(0.f));
    _coverBg->SetTakesPresses(true);
    _coverBg->SetEnabled(false);
}

Routine RuntimeCanvas::CoverFadeRoutine(bool toggle, Action callback, bool useAnim, bool ignoreTimescale) {
    // Whoever runs this routine may outlive the canvas.
    const Ref<Image> cover = _coverBg;
    // These are locals because the members may be gone after a wait.
    const float start = cover->Alpha(), target = toggle ? DefaultCoverColor.A : 0.f, seconds = DefaultFadeDuration;
    if (toggle)
        cover->SetEnabled(true);
    // Without animation the loop is skipped, and the end state and callback follow with no wait.
    for (float time = 0.f; useAnim && time <= seconds; time += ignoreTimescale ? Time::RealDelta() : Time::Delta()) {
        cover->SetAlpha(Lerp(start, target, InverseLerp(0.f, seconds, time)));
        co_await NextFrame();
        // The callback is not called when the cover vanishes during the fade.
        if (!cover)
            co_return;
    }
    if (!toggle)
        cover->SetEnabled(false);
    // The loop's last step can fall short of the full time, so the exact alpha is set here.
    cover->SetAlpha(target);
    if (callback)
        callback();
}

} // namespace Drune
