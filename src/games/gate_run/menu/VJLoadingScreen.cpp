#include "games/gate_run/menu/VJLoadingScreen.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace VJ {
namespace {

constexpr std::string_view LoadingWord = "LOADING...";

} // namespace

Tween VJLoadingScreen::Load() {
    Object().SetActive(true);
    const Ref<SceneObject> screen = Object();
    // A sequence, so that the caller's completion comes on top of the hiding.
    return Sequence(this)
        .Append(TypeText(LoadingText, std::string(LoadingWord), LoadTime).With(Ease::Linear))
        .Call([screen] {
            if (screen)
                screen->SetActive(false);
        });
}

} // namespace VJ
