#include "games/kitbag/menu/QXMainMenuContent.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/menu/QXMainMenu.h"

namespace Kitbag {

void QXMainMenuContent::GoMiddle() {
    SetActive(false);
    MainMenu->ActiveContent = this;
    OnContentClicked.Raise(Type);
    SlideTo(MainMenu->GetInitialPos(QXMainMenuContentType::Battle)).OnComplete([this] {
        SetActive(true);
        OnContentOpened.Raise(Type);
    });
}

void QXMainMenuContent::Return() {
    SetActive(false);
    SlideTo(InitialPos);
}

Tween QXMainMenuContent::SlideTo(float x) {
    // A panel that is sent back on its way in must not go on to announce that it has arrived.
    _slide.Kill();
    return _slide = AnchoredMoveXTo(RT, x, SlideSeconds).OwnedBy(this);
}

} // namespace Kitbag
