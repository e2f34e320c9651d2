#include "games/gate_run/menu/VJLoadingScreen.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace VJ {
namespace {

constexpr std::string_view LoadingWord = "LOADING...";

} // namespace

Tween VJLoadingScreen::Load() {
    Object().SetActive(true);
    const Ref<Label> text = LoadingText;
    const Ref<SceneObject> screen = Object();
    const auto type = [text](float letters) {
        if (text)
            text->SetText(std::string(LoadingWord.substr(0, std::size_t(letters))));
    };
    // A sequence, so that the caller's completion comes on top of the hiding.
    return Sequence(this)
        .Append(ValueTo(this, 0.f, float(LoadingWord.size()), LoadTime, type).With(Ease::Linear))
        .Call([screen] {
            if (screen)
                screen->SetActive(false);
        });
}

} // namespace VJ
