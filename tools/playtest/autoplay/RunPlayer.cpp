#include "playtest/autoplay/RunPlayer.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/bag/QXUniqueItemPopupChoice.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "playtest/autoplay/StallWatch.h"

namespace Playtest {

namespace {

/// The camera and the bag take a second to return from a wave.
constexpr double SettleSeconds = 1.1;
constexpr double WatchSeconds = 0.25;
constexpr int MostAdvertSeconds = 12;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

bool IsLost() {
    return Game()._endUI->_defeatFlag->IsActive();
}

bool IsOver() {
    const QXEndUI& end = *Game()._endUI;
    return IsLost() || end._victoryFlag->IsActive() || end._weaponUnlockContent->IsActive();
}

bool IsAskedToRevive() {
    return Game().ReviveManager->RevivePopupWaitingResult();
}

} // namespace

std::optional<RunResult> RunPlayer::Play() {
    _hands.Wait(WatchSeconds);
    if (IsOver()) {
        LeaveEndScreen();
        return std::nullopt;
    }
    _result = {.World = QXGameManager::CurrentWorldIndex(),
               .Attempt = QXGameManager::AttemptCount(),
               .WaveCount = int(QXGameManager::CurrentWaveConfig().Waves.size())};
    while (ReachNextWave()) {
        Prepare();
        StartWave();
    }
    _result.IsWon = !IsLost();
    _result.Wave = QXGameManager::CurrentWaveIndex() + 1;
    _result.Seconds = Scenes::SecondsSinceLoad();
    LeaveEndScreen();
    return _result;
}

bool RunPlayer::ReachNextWave() {
    _hands.KeepTrying("get to the next wave", [this] { return IsOver() || IsReadyForPacking(); });
    return !IsOver();
}

/// Deals with one thing that stands in the way.
bool RunPlayer::IsReadyForPacking() {
    if (_hands.DismissPopup())
        return false;
    if (IsAskedToRevive())
        AnswerRevive();
    else if (Game().IsBattleStarted())
        WatchWave();
    else if (QXFTUEManager::FTUEActive)
        _packer.MakeTaughtMove() || _hands.FollowTutorialHand();
    else
        return !Game().IsWaveUnsaved() && !QXInputManager::Disabled;
    return false;
}

/// Whatever is left on the board is lost to the next summon, so every summon is packed before the next.
void RunPlayer::Prepare() {
    _hands.Wait(SettleSeconds);
    do
        _packer.Pack();
    while (Summon() || TakeUniqueWeapon());
}

/// Diamonds are kept for what lasts, unless the bag cannot fight at all.
bool RunPlayer::Summon() {
    using enum QXSummonMethod;
    const QXSummonMethod method = Game().SummonButton()->SummonMethod;
    const bool isWanted = method == Diamond ? !Game().StartButton->IsInteractable() : method != DiamondPopup;
    const auto isGranted = [before = QXBuyButton::FreeSummonsUsed] { return QXBuyButton::FreeSummonsUsed > before; };
    if (isWanted && _hands.Tap(Game().SummonButton()->GetButton()))
        AwaitOffer(isGranted);
    return isGranted();
}

/// One for each time that this world was lost, once the bag has had a third of the run to grow.
bool RunPlayer::TakeUniqueWeapon() {
    const QXUniqueItemManager& offers = *Game().UniqueItemManager;
    const int before = offers.UniqueItemBoughtInLevel;
    const auto isGranted = [&offers, before] { return offers.UniqueItemBoughtInLevel > before; };
    const bool isWanted = before < _result.Attempt - 1 && QXGameManager::CurrentWaveIndex() >= _result.WaveCount / 3;
    if (isWanted && _hands.Tap(offers.UniqueItemButton->_button) && _hands.Tap(offers._choiceButtons.front()))
        AwaitOffer(isGranted);
    if (isWanted && !isGranted() && offers._backgroundBlocker->IsLive())
        _hands.TapAt(Vec2(1.f));
    return isGranted();
}

void RunPlayer::AwaitOffer(const std::function<bool()>& isGranted) {
    for (int seconds = 0; seconds < MostAdvertSeconds && !isGranted(); ++seconds)
        if (!_hands.CloseAdvert())
            _hands.Wait(1.0);
}

void RunPlayer::StartWave() {
    _hands.KeepTrying("start the wave", [this] {
        _hands.Tap(Game().StartButton) || _hands.DismissPopup();
        return Game().IsWaveUnsaved();
    });
}

void RunPlayer::WatchWave() {
    for (StallWatch watch; Game().IsBattleStarted(); watch.Check())
        _hands.Wait(WatchSeconds);
}

/// A free one is taken, and one a run for a video.
void RunPlayer::AnswerRevive() {
    const QXReviveManager& revive = *Game().ReviveManager;
    const bool isFree = QXReviveManager::FreeRevivesUsed < QXReviveManager::FreeRevivesCap;
    const bool isForVideo = !_hasAskedForVideoRevive && QXGameManager::CurrentWaveIndex() < revive._rvReviveWave;
    if (!isFree && !isForVideo) {
        _hands.TapButton("DeclineButton");
    } else if (_hands.Tap(revive._confirmButton)) {
        _hasAskedForVideoRevive |= !isFree;
        AwaitOffer([] { return !IsAskedToRevive(); });
    }
}

/// The video that multiplies the rewards is for when they are needed: after a defeat.
void RunPlayer::LeaveEndScreen() {
    _hands.Wait(SettleSeconds);
    if (QXGameManager::Instance() && IsLost() && _hands.TapButton("MultiplyButton"))
        AwaitOffer([] { return !QXGameManager::Instance(); });
    _hands.KeepTrying("leave the end screen", [this] {
        if (QXGameManager::Instance())
            _hands.TapButton("Buttons/ClaimButton") || _hands.DismissPopup();
        return !QXGameManager::Instance();
    });
}

} // namespace Playtest
