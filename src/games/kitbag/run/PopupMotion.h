#pragma once

#include "engine/tween/Tweens.h"
#include "games/kitbag/Namespaces.h"

// How popups, panels, banners and cards come and go. They move in real time: one may open while the settings hold the
// game's time still, and a popup frozen before it has grown would hide every button behind its dimmer.
namespace Kitbag {

inline constexpr float PopSeconds = 0.2f;

inline Tween GrowIn(ObjectRef target, float seconds = PopSeconds) {
    return ScaleTo(target, 1.f, seconds).From(0.f).With(Ease::OutBack).RealTime();
}

inline Tween ShrinkAway(ObjectRef target, float seconds = PopSeconds) {
    return ScaleTo(target, 0.f, seconds).With(Ease::Linear).RealTime();
}

/// Shrinks the content from its full size, then hides it and the background, if there is one.
inline Tween ClosePopup(ObjectRef content, ObjectRef background = {}) {
    return ShrinkAway(content).From(1.f).OnComplete([content, background] {
        content->SetActive(false);
        if (background)
            background->SetActive(false);
    });
}

} // namespace Kitbag
