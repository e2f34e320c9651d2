/*
 * Slides a tab's panel between its starting x and the middle, keeping it blocked except when it
 * has arrived there.
 */
#include "games/gate_run/menu/VJMainMenuContent.h"

#include "engine/tween/Tweens.h"
#include "games/gate_run/menu/VJMainMenu.h"

namespace VJ {

void VJMainMenuContent::OnStart() {
    InitialPos = RT->AnchoredPosition().x;
}

void VJMainMenuContent::SetActive(bool active) {
    ClickBlocker->SetActive(!active);
}

void VJMainMenuContent::GoMiddle() {
    SetActive(false);
    MainMenu->ActiveContent = this;
    _slide.Kill();
    _slide = AnchoredMoveXTo(RT, MainMenu->GetInitialPos(VJMainMenuContentType::Battle), SlideSeconds)
                 .OwnedBy(this)
                 .OnComplete([this] { SetActive(true); });
}

void VJMainMenuContent::Return() {
    SetActive(false);
    // Left running, a slide to the middle would unblock the panel on completion while it is
    // leaving.
    _slide.Kill();
    _slide = AnchoredMoveXTo(RT, InitialPos, SlideSeconds).OwnedBy(this);
}

} // namespace VJ
