/*
 * Runs a world wave by wave as a coroutine: prepare, wait for the start, fight, finish, then
 * return to preparation or end in victory. Start and CurrentWaveFinished set the flags that
 * GameFlow waits on. A revive answer held by the revive manager makes the finished wave count as
 * not won, so it is played again at the same index.
 */
#include "games/kitbag/run/WaveLoop.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXProgressBar.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/run/QXWaveClearedUI.h"
#include "games/kitbag/run/WaveBonuses.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

constexpr float WaveOverSeconds = 1.5f;
constexpr float CelebrationSeconds = 0.75f;
constexpr float PhaseChangeSeconds = 1.f;
constexpr float ButtonScaleSeconds = 0.25f;
constexpr float BattleGridScale = 0.8f;

const QXWaveConfig& World() {
    return QXGameManager::CurrentWaveConfig();
}

int WaveIndex() {
    return QXGameManager::CurrentWaveIndex();
}

bool IsLastWave() {
    return WaveIndex() == std::ssize(World().Waves) - 1;
}

void PlayCoinSound() {
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f});
}

void SetStates(const QXSoldierSpawner::Soldiers& soldiers, QXSoldierState state) {
    for (const Ref<QXSoldier>& soldier : soldiers)
        if (soldier)
            soldier->SetTransition(state);
}

} // namespace

Routine WaveLoop::GameFlow() {
    _game.EnemyAIController->Init(World());
    while (WaveIndex() < std::ssize(World().Waves)) {
        PrepareWave();
        co_await Until([this] { return _game.IsBattleStarted(); });
        co_await Seconds(AcceptStart());
        BeginWave();
        co_await Until([this] { return _currentWaveFinished; });
        co_await FinishWave();
        if (HasWonWorld()) {
            // This branch leaves before ReturnToPreparation, so a won world neither advances the
            // index nor saves the run.
            World().SetClearedOnce(true);
            _game.ShowEndUI(true);
            co_return QXGameManager::OnBattleEnd.Raise();
        }
        ReturnToPreparation();
    }
}

void WaveLoop::PrepareWave() {
    const QXWaveData& wave = World().Waves.at(std::size_t(WaveIndex()));
    _game.ProgressBar->RefreshWaveText(false);
    _game._hardWaveIndicator->SetActive(wave.HardWave);
    _game._bossWaveIndicator->SetActive(wave.HasBoss());
    // The last revive answer is still set here. A revive in wave 0 keeps the index at 0, and
    // without this test the starting pieces and bonuses would be handed out again.
    if (WaveIndex() == 0 && !WasRevived())
        ApplyFirstWaveBonuses(_game);
    _reporter.OnWavePrepared(IsLastWave());
    _game.DifficultyManager->OnPrepPhaseStarted();
    _game._buyButton->ResetSummonCountMap();
}

void WaveLoop::Start() {
    _game.SetIsBattleStarted(true);
    _isWaveUnsaved = true;
}

float WaveLoop::AcceptStart() {
    QXFTUEManager::Phase4 = QXFTUEManager::Phase8 = false;
    _reporter.OnStartAccepted();
    return _game.BottomBoard->RefundPlaceables();
}

void WaveLoop::BeginWave() {
    _reporter.ReportStarted();
    _game.DifficultyManager->OnWaveStarted();
    ChangeVisuals(true);
    // Subscribed before the wave spawns, so an end raised during spawning is not missed;
    // CurrentWaveFinished removes the subscription again.
    QXGameManager::OnWaveFinished.Subscribe(this, &WaveLoop::CurrentWaveFinished);
    _game.EnemyAIController->SpawnNextWave();
    _game.ProgressBar->UpdateProgress();
    // Not cleared until now, because finishing the last wave and preparing this one both read it.
    _game.ReviveManager->SetRevivePopupResult(false);
}

void WaveLoop::CurrentWaveFinished() {
    _currentWaveFinished = true;
    // At once, or a shot landing in this same frame could fell the castle of a wave that is already won.
    _game.SetIsBattleStarted(false);
    QXGameManager::OnWaveFinished.Unsubscribe(this, &WaveLoop::CurrentWaveFinished);
}

Routine WaveLoop::FinishWave() {
    // Reset here, or the wait in GameFlow would let the next wave through as already finished.
    _currentWaveFinished = false;
    _game.ProgressBar->RefreshWaveText(!WasRevived());
    // A copy, so that the soldiers set to idle are the ones that celebrate after the pause, even
    // if the spawner's list changes; SetStates skips empty refs.
    const QXSoldierSpawner::Soldiers survivors = _game.SoldierSpawner->AliveSoldiers[QXTeam::Player];
    SetStates(survivors, QXSoldierState::Idle);
    GiveWaveReward(_game);
    QXBuyButton::RVSummonUsedThisWave = false;
    QXBuyButton::DiamondSummonCountThisWave = 0;
    co_await Seconds(WaveOverSeconds);

    if (!WasRevived())
        _reporter.ReportFinished(QXGameEndReason::Victory);
    QXAdManager::Instance()->TryShowInterstitialAd({}, "WaveEnd");
    SetStates(survivors, QXSoldierState::Win);
    CelebrateWave();
    co_await Seconds(CelebrationSeconds);
}

void WaveLoop::CelebrateWave() {
    if (HasWonWorld())
        return PlayCoinSound();
    if (!WasRevived()) {
        _game._waveClearedUI->Open();
        for (const Ref<ParticleSystem>& particles : _game._waveClearedParticles)
            particles->Play();
    }
    // Taking the larger value keeps a shorter run from lowering the record: a best of 7 stays 7 at
    // index 3.
    World().SetBestScore(std::max(World().BestScore(), WaveIndex()));
}

void WaveLoop::ReturnToPreparation() {
    PlayCoinSound();
    _camera.StopShaking();
    ChangeVisuals(false);
    // Must precede Save, which stores the index to play next: a win at index 2 saves 3, a revive
    // saves 2.
    if (!WasRevived())
        QXGameManager::SetCurrentWaveIndex(WaveIndex() + 1);
    _game.SaveManager->Save(true);
    _isWaveUnsaved = false;
    QXGameManager::OnBattleEnd.Raise();
}

bool WaveLoop::WasRevived() const {
    return _game.ReviveManager->RevivePopupResult();
}

// On the last wave a revive answer means the castle had fallen, so the world is not won and the
// loop goes on.
bool WaveLoop::HasWonWorld() const {
    return IsLastWave() && !WasRevived();
}

void WaveLoop::ChangeVisuals(bool isBattlePhase) {
    _camera.MoveToPhase(isBattlePhase);
    ScaleTo(_game.GridScalePivot, isBattlePhase ? BattleGridScale : 1.f, PhaseChangeSeconds);
    ShowButtons(!isBattlePhase);

    SceneObject& castleBar = _game.SoldierSpawner->PlayerCastle->HealthBar();
    castleBar.SetActive(isBattlePhase);
    // The delay equals the time the grid takes to scale, so the bar grows in once that change is
    // over.
    if (isBattlePhase)
        GrowIn(castleBar).Delay(PhaseChangeSeconds);
    _game.BottomBoard->BoardVisual->SetEnabled(!isBattlePhase);
}

void WaveLoop::ShowButtons(bool shown) {
    _game._buyButton->Refresh();
    _game._uniqueItemButton->Refresh();
    for (const ObjectRef& button :
         {ObjectRef(_game._buyButton), ObjectRef(_game._uniqueItemButton), ObjectRef(_game.StartButton)})
        ScaleTo(button, shown ? 1.f : 0.f, ButtonScaleSeconds);
    // The buttons are scaled to 0 but not deactivated here, so the start button's interactable
    // flag is switched too, except while FTUEActive is set.
    if (!QXFTUEManager::FTUEActive)
        _game.StartButton->SetInteractable(shown);
}

} // namespace Kitbag
