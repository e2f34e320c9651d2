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
    const float letters = float(LoadingWord.size());
    return ValueTo(this, 0.f, letters, LoadTime,
                   [text](float shown) {
                       if (text)
                           text->SetText(std::string(LoadingWord.substr(0, std::size_t(shown))));
                   })
        .With(Ease::Linear)
        .OnComplete([screen] {
            if (screen)
                screen->SetActive(false);
        });
}

} // namespace VJ
