/*
 * Drives the waves of a world through one long routine, GameFlow. A pass prepares the wave, waits
 * for _isBattleStarted, refunds the board, fights, pays and celebrates, then either ends the world
 * or returns to preparation. The wave's end arrives as the OnWaveFinished event, whose handler
 * just sets flags for the routine to find. _currentWaveIndex keeps to the finished wave until
 * ReturnToPreparation, and after a revive it does not move, so the same wave is fought again.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/castle/CastlePayers.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXProgressBar.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/run/QXWaveClearedUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

// The run controller's wave loop.
namespace Kitbag {
namespace {

constexpr float WaveOverSeconds = 1.5f;
constexpr float CelebrationSeconds = 0.75f;
constexpr float PhaseChangeSeconds = 1.f;
constexpr float ButtonScaleSeconds = 0.25f;
constexpr float BattleGridScale = 0.8f;
constexpr float BonusIconScale = 0.5f;

int WaveCount() {
    return int(QXGameManager::CurrentWaveConfig().Waves.size());
}

void PlayCoinSound() {
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f});
}

void AddEquipmentBonus(QXCurrencyType currency, int amount) {
    QXCurrencyManager::AddCurrency(currency, amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::EquipmentBonus, "equipment_bonus");
}

// The amount has already been credited; the icons just move the shown number, by one for a hit.
// One frame after the longest flight the counter is refreshed, which corrects it if the hits did
// not add up to the amount.
void FlyIntoCounter(QXCurrencyUI& counter, UIParticleType icon, int amount) {
    const UIParticleOptions options{.amount = amount,
                                    .scaleOverride = BonusIconScale,
                                    .particleHit = Call(counter, &QXCurrencyUI::IncrementValue, 1, true)};
    const UIParticleData flight = UIParticleController::Instance()->PlayUIParticle(icon, options);
    After(counter, flight.MaxDuration + Time::Delta(), Call(counter, &QXCurrencyUI::UpdateTextInstant, false));
}

void SetStates(const QXSoldierSpawner::Soldiers& soldiers, QXSoldierState state) {
    for (const Ref<QXSoldier>& soldier : soldiers)
        if (soldier)
            soldier->SetTransition(state);
}

} // namespace

Routine QXGameManager::GameFlow() {
    EnemyAIController->Init(CurrentWaveConfig());
    while (_currentWaveIndex < WaveCount()) {
        PrepareWave();
        co_await Until([this] { return _isBattleStarted; });
        // AcceptStart runs first and its answer is then waited out, so the refund has ended before
        // the wave begins.
        co_await Seconds(AcceptStart());
        BeginWave();
        co_await Until([this] { return _currentWaveFinished; });
        co_await FinishWave();
        if (HasWonWorld()) {
            CurrentWaveConfig().SetClearedOnce(true);
            ShowEndUI(true);
            co_return OnBattleEnd.Raise();
        }
        ReturnToPreparation();
    }
}

void QXGameManager::PrepareWave() {
    const QXWaveData& wave = CurrentWaveConfig().Waves.at(std::size_t(_currentWaveIndex));
    ProgressBar->RefreshWaveText(false);
    _hardWaveIndicator->SetActive(wave.HardWave);
    _bossWaveIndicator->SetActive(wave.HasBoss());
    // A revived first wave is prepared again at index 0, and the second test keeps its bonuses
    // from being given twice.
    if (_currentWaveIndex == 0 && !WasRevived())
        ApplyFirstWaveBonuses();
    _reporter.OnWavePrepared(IsLastWave());
    DifficultyManager->OnPrepPhaseStarted();
    _buyButton->ResetSummonCountMap();
}

void QXGameManager::ApplyFirstWaveBonuses() {
    BottomBoard->SpawnPlaceablesFromConfig();
    AddEquipmentBonus(QXCurrencyType::Gold, QXStartingGoldRarityStat::StartingGoldBonusValue());
    QXCurrencyUI::GoldCurrencyUI->UpdateTextInstant(false);
    if (const auto coinBoost = SoldierSpawner->PlayerCastle->FlatCoinBoostComponent; coinBoost->Enabled())
        coinBoost->GenerateCoin();
    for (int i = 0; i < QXFreeSlotRarityStat::FreeSlotBonusValue(); ++i)
        BottomBoard->SpawnCell();
    // Arranged once, after the configured pieces and the free cells are on the board.
    BottomBoard->ArrangePlaceables();
    GrantFreeSummonsAndRevives();
}

/// Answers how long the refund of the board takes.
float QXGameManager::AcceptStart() {
    QXFTUEManager::Phase4 = QXFTUEManager::Phase8 = false;
    _reporter.OnStartAccepted();
    return BottomBoard->RefundPlaceables();
}

void QXGameManager::BeginWave() {
    _reporter.ReportStarted();
    DifficultyManager->OnWaveStarted();
    ChangeVisuals(true);
    // Listens before the enemies are sent, so the end of the wave cannot be missed.
    OnWaveFinished.Subscribe(this, &QXGameManager::CurrentWaveFinished);
    EnemyAIController->SpawnNextWave();
    // SpawnNextWave has just put the progress back to zero, so this empties the bar.
    ProgressBar->UpdateProgress();
    // Cleared as late as this because the end of the revived wave and its new preparation still
    // have to know of the revive.
    ReviveManager->SetRevivePopupResult(false);
}

void QXGameManager::CurrentWaveFinished() {
    _currentWaveFinished = true;
    // At once, or a shot landing in this same frame could fell the castle of a wave that is already won.
    _isBattleStarted = false;
    OnWaveFinished.Unsubscribe(this, &QXGameManager::CurrentWaveFinished);
}

Routine QXGameManager::FinishWave() {
    _currentWaveFinished = false;
    // The index has not moved yet: after index 2 of 10 waves the text turns to 4 of 10, or stays
    // at 3 of 10 when the wave was revived and will be repeated.
    ProgressBar->RefreshWaveText(!WasRevived());
    // A copy, so that both state changes reach the same soldiers. Some may be gone after the wait,
    // hence the test in SetStates.
    const QXSoldierSpawner::Soldiers survivors = SoldierSpawner->AliveSoldiers[QXTeam::Player];
    SetStates(survivors, QXSoldierState::Idle);
    GiveWaveReward();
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

void QXGameManager::GiveWaveReward() {
    const int diamonds = QXDiamondPerWaveRarityStat::DiamondPerWaveBonusValue();
    const int gold = QXGoldPerWaveRarityStat::GoldPerWaveBonusValue();
    AddEquipmentBonus(QXCurrencyType::Diamond, diamonds);
    AddEquipmentBonus(QXCurrencyType::Gold, gold);
    FlyIntoCounter(*QXCurrencyUI::DiamondCurrencyUI, UIParticleType::Diamond, diamonds);
    FlyIntoCounter(*QXCurrencyUI::GoldCurrencyUI, UIParticleType::Gold, gold);
}

void QXGameManager::CelebrateWave() {
    // After the win of the world ReturnToPreparation is not run, so its coin sound is played here.
    if (HasWonWorld())
        return PlayCoinSound();
    if (!WasRevived()) {
        _waveClearedUI->Open();
        for (const Ref<ParticleSystem>& particles : _waveClearedParticles)
            particles->Play();
    }
    const QXWaveConfig& world = CurrentWaveConfig();
    // Finishing index 4 scores 4, and a lower result leaves the best one standing.
    world.SetBestScore(std::max(world.BestScore(), _currentWaveIndex));
}

void QXGameManager::ReturnToPreparation() {
    PlayCoinSound();
    _camera.StopShaking();
    ChangeVisuals(false);
    // The index must move before the save, or a resumed run would repeat the wave just won.
    // OnBattleEnd comes last, so its listeners find the new index and a saved wave.
    if (!WasRevived())
        ++_currentWaveIndex;
    SaveManager->Save(true);
    _isWaveUnsaved = false;
    OnBattleEnd.Raise();
}

bool QXGameManager::IsLastWave() const {
    return _currentWaveIndex == WaveCount() - 1;
}

void QXGameManager::ChangeVisuals(bool isBattlePhase) {
    _camera.MoveToPhase(isBattlePhase);
    ScaleTo(GridScalePivot, isBattlePhase ? BattleGridScale : 1.f, PhaseChangeSeconds);
    ShowButtons(!isBattlePhase);

    SceneObject& castleBar = SoldierSpawner->PlayerCastle->HealthBar();
    castleBar.SetActive(isBattlePhase);
    // Delayed by the length of the phase change, so the bar grows once the grid has shrunk.
    if (isBattlePhase)
        GrowIn(castleBar).Delay(PhaseChangeSeconds);
    BottomBoard->BoardVisual->SetEnabled(!isBattlePhase);
}

void QXGameManager::ShowButtons(bool shown) {
    _buyButton->Refresh();
    _uniqueItemButton->Refresh();
    for (const ObjectRef& button : {ObjectRef(_buyButton), ObjectRef(_uniqueItemButton), ObjectRef(StartButton)})
        ScaleTo(button, shown ? 1.f : 0.f, ButtonScaleSeconds);
    // While the tutorial runs, the button keeps whatever state it has.
    if (!QXFTUEManager::FTUEActive)
        StartButton->SetInteractable(shown);
}

} // namespace Kitbag
