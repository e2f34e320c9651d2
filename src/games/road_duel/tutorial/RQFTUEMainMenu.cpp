/*
 * Greets a player whose store does not yet mark this welcome as completed. One coroutine talks
 * through two tapped pages, then shows a third while a hand points at a copy of the play button.
 * It suspends until that copy is clicked and only then writes the completed key, so leaving the
 * menu earlier brings the welcome back next time.
 */
#include "games/road_duel/tutorial/RQFTUEMainMenu.h"

#include "engine/scene/Clone.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/menu/RQSearchingOpponentUI.h"
#include "games/road_duel/tutorial/RQFTUEPopup.h"

namespace RQ {

void RQFTUEMainMenu::OnStart() {
    if (_disableFTUE) {
        Store::SetInt(CompletedKey, 1);
        return;
    }
    if (Store::GetInt(CompletedKey) != 1)
        StartRoutine(Play());
}

Routine RQFTUEMainMenu::Play() {
    RQFTUEPopup& popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    const Ref<RQFTUEPopup> talk(popup);
    popup.Init("Hello there Warrior!");
    co_await StartRoutine(RQFTUEPopup::TapThrough(talk));
    talk->Next("I'm here to show you the ropes and help you with your first battle.");
    co_await StartRoutine(RQFTUEPopup::TapThrough(talk));
    talk->Next("Let's get started.");
    // A copy over the popup, with the play button's own action: it opens the search.
    SceneObject& copy = Clone(_playButton->Object(), _mainCanvas, ClonePlace::SameWorld);
    copy.Get<Button>()->OnClick.Subscribe(this, [this] { _playButtonClicked = true; });
    RQFTUEHand& hand = _handTemplate.InstantiateUnder(_mainCanvas);
    const Ref<RQFTUEHand> pointer(hand);
    hand.Init(copy);
    _playButtonClicked = false;
    co_await Until([this] { return _playButtonClicked; });
    _searchingOpponentUI->DisableCancelButtonFTUE();
    // Without a tutorial level LevelToPlay keeps the value it had, so the match is not forced onto
    // an unset level.
    if (_tutorialLevel)
        RQMainMenu::LevelToPlay = _tutorialLevel;
    Store::SetInt(CompletedKey, 1);
    Destroy(copy);
    if (pointer)
        pointer->Kill();
    if (talk)
        talk->Kill();
}

} // namespace RQ
