/*
 * Each time it is enabled, starts a looping sound, a turning throbber, a one-second timer and a
 * delayed call that starts the match through the menu given to Init. Disabling it stops all four,
 * so a search called off midway does not go on to load the match.
 */
#include "games/road_duel/menu/RQSearchingOpponentUI.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"

namespace RQ {

std::string RQSearchingOpponentUI::TimerText(int seconds) {
    return fmt::format("00:{:02}", seconds);
}

void RQSearchingOpponentUI::Init(RQMainMenu& menu) {
    // Stored before activation, because enabling starts the countdown whose end needs the menu.
    _mainMenu = menu;
    Object().SetActive(true);
}

void RQSearchingOpponentUI::DisableCancelButtonFTUE() {
    if (_cancelButton)
        _cancelButton->SetInteractable(false);
}

void RQSearchingOpponentUI::OnStart() {
    if (_wonAmountText)
        _wonAmountText->SetText(ToText(Store::GetInt(RQGameManager::WonAmountKey)));
    if (_lostAmountText)
        _lostAmountText->SetText(ToText(Store::GetInt(RQGameManager::LostAmountKey)));
}

void RQSearchingOpponentUI::OnEnable() {
    if (_throbber)
        _throbberTween = RotateBy(_throbber, {0.f, 0.f, -360.f}, 1.f).With(Ease::Linear).Forever().OwnedBy(this);
    _audioSource = SoundManager::PlayClip("SearchingForOpponent", {.volume = 0.5f, .loop = true});
    // Reset here and not in OnStart, so that a reopened search counts from zero again.
    _seconds = 0;
    if (_timerText)
        _timerText->SetText(TimerText(0));
    _timerSequence = Sequence(this).Wait(1.f).Call([this] { Tick(); }).Forever();
    // The upper bound is exclusive, hence the + 1: with 3 and 1 the range is 2 to 5, which gives
    // 2, 3 or 4 seconds.
    const int wait = Random::Range(_waitTime - _waitTimeVariance, _waitTime + _waitTimeVariance + 1);
    _searchingSequence = After(this, float(wait), [this] {
        if (_mainMenu)
            _mainMenu->StartGame();
    });
}

void RQSearchingOpponentUI::Tick() {
    ++_seconds;
    if (_timerText)
        _timerText->SetText(TimerText(_seconds));
}

void RQSearchingOpponentUI::OnDisable() {
    _audioSource.Stop();
    _throbberTween.Kill();
    _timerSequence.Kill();
    _searchingSequence.Kill();
}

} // namespace RQ
