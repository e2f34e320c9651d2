/*
 * Runs a battle scene from its start to the return to the main menu, and hands the waves
 * themselves to _waveLoop. OnStart resumes the saved run or begins a fresh one and then starts the
 * loop; StartBattle passes the player's press on to it. ShowEndUIRoutine takes over when the
 * battle is won or lost, and closes the run or, after an accepted revive, lets it go on. The world
 * index and config come from the static state of QXWorldSelectorUI.
 */
#include "games/kitbag/run/QXGameManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/prefs/SessionMailbox.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/connectors/QXBagCastleConnectorBase.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/run/WaveBonuses.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr float AlertHoldSeconds = 1.5f;
constexpr float TileShakeSeconds = 0.2f;
constexpr float TileShakeStrength = 0.25f;
constexpr int TileShakeCount = 7;

// Counts are kept per world, so the key changes with the current index: world index 3 uses
// "3-AttemptCount".
std::string AttemptCountKey() {
    return fmt::format("{}-AttemptCount", QXGameManager::CurrentWorldIndex());
}

bool CanGrow(const QXGrid& grid) {
    return std::ranges::any_of(grid.Cells, [](const Ref<QXCell>& cell) { return cell->Type() == QXCellType::None; });
}

} // namespace

Ref<Camera> QXGameManager::MainCamera() {
    return _instance ? _instance->_camera.Get() : nullptr;
}

QXWaveConfig& QXGameManager::CurrentWaveConfig() {
    if (!QXWorldSelectorUI::CurrentWaveConfig)
        throw std::logic_error("No world has been chosen.");
    return *QXWorldSelectorUI::CurrentWaveConfig;
}

int QXGameManager::CurrentWorldIndex() {
    return QXWorldSelectorUI::CurrentWorldIndex();
}

void QXGameManager::SetCurrentWorldIndex(int index) {
    QXWorldSelectorUI::SetCurrentWorldIndex(index);
}

int QXGameManager::EffectiveCurrentWorldIndex() {
    const int configured = QXWorldSelectorUI::InitialWorldCount;
    const int index = CurrentWorldIndex();
    // Worlds past the configured ones repeat from index 1, leaving out index 0: with 5 configured,
    // 5 maps to 1 + 4 % 4 = 1, 8 to 4 and 9 to 1 again. Fewer than two configured would make the
    // divisor zero or negative, so the index is then returned as it is.
    return index < configured || configured < 2 ? index : 1 + (index - 1) % (configured - 1);
}

int QXGameManager::AttemptCount() {
    return Prefs::GetInt(AttemptCountKey());
}

void QXGameManager::SetAttemptCount(int count) {
    Prefs::SetInt(AttemptCountKey(), count);
}

int QXGameManager::GetGlobalWaveIndex(int localWaveIndex) {
    int index = localWaveIndex;
    // With earlier worlds of 10 and 12 waves, local wave 3 of world index 2 gives 25.
    for (const auto& world : QXWorldSelectorUI::WorldConfigsStatic | std::views::take(CurrentWorldIndex()))
        index += int(world->Waves.size());
    return index;
}

Ref<QXBagCastleConnectorBase> QXGameManager::ActiveBagCastleConnector() const {
    return BagCastleConnectors.at(std::size_t(_bagCastleConnectorIndex));
}

Ref<QXBuyButton> QXGameManager::SummonButton() const {
    return _buyButton;
}

void QXGameManager::OnWake() {
    _instance = this;
    _camera.Attach(Scenes::Find<Camera>());
    QXInputManager::Disabled = false;
}

void QXGameManager::OnStart() {
    GridManager->Init();
    QXSoldierSpawner::EnemyKillCountInWorld = 0;
    if (!TryResumeRun())
        BeginFreshRun();
    _reporter.OnRunStarted();
    StartRoutine(_waveLoop.GameFlow());
}

bool QXGameManager::TryResumeRun() {
    // LoadIssued is asked first, so Load is not tried when it says no. A false from either sends
    // OnStart to BeginFreshRun.
    if (!QXSaveManager::LoadIssued() || !SaveManager->Load())
        return false;
    GrantFreeSummonsAndRevives(*this);
    return true;
}

void QXGameManager::BeginFreshRun() {
    _currentWaveIndex = 0;
    QXCurrencyManager::SetGold(CurrentWaveConfig().StartingGold);
    // The sum is made in double, where a count at the int limit can grow without signed overflow.
    SetAttemptCount(TruncateToInt(AttemptCount() + 1.0));
}

void QXGameManager::StartBattle() {
    if (QXInputManager::InputActive)
        return;
    SoundManager::PlayClip("Select");
    // The first press with a forgotten tile just warns; the flag it leaves lets the second press
    // through, and is cleared there so that the next wave can warn again.
    if (const Ref<SceneObject> tile = FindForgottenTile(); tile && !_emptyCellOnBoardAlerted)
        return AlertForgottenTile(tile);

    _emptyCellOnBoardAlerted = false;
    _emptyCellAlertSequence.Kill();
    _emptyCellAlert->SetActive(false);
    _waveLoop.Start();
    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
}

/// The board's first cell tile, if it is the smallest kind and so is sure to fit.
Ref<SceneObject> QXGameManager::FindForgottenTile() const {
    for (const Ref<QXPlaceableSpawnPoint>& slot : BottomBoard->_placeableSpawnPoints)
        if (const Ref<IPlaceable> piece = slot->Placeable; piece && piece->IsCell())
            return piece->Level() == 0 && CanGrow(*GridManager->Grid) ? &piece->GetObject() : nullptr;
    return nullptr;
}

void QXGameManager::AlertForgottenTile(Ref<SceneObject> tile) {
    _emptyCellOnBoardAlerted = true;
    _emptyCellAlert->SetActive(true);
    const Tween shake = ShakeScale(tile, TileShakeStrength, TileShakeSeconds).With(Ease::Linear);
    _emptyCellAlertSequence = Sequence(this)
                                  .Append(GrowIn(_emptyCellAlert))
                                  .Join(shake.Loops(TileShakeCount, Loop::BackAndForth))
                                  .Wait(AlertHoldSeconds)
                                  .Append(ShrinkAway(_emptyCellAlert))
                                  .OnComplete([this, tile, restScale = tile->LocalScale()] {
                                      _emptyCellAlert->SetActive(false);
                                      KillTweens(tile);
                                      // The tile may be gone by now. If not, it gets back the
                                      // scale it had when the alert was built, wherever the last
                                      // shake pass left it.
                                      if (tile)
                                          tile->SetLocalScale(restScale);
                                  });
    HapticsManager::PlayHaptic(HapticPreset::Warning);
}

void QXGameManager::DebugWin() {
    // Marked here because on a normal win the wave loop does it, and ShowEndUI does not.
    CurrentWaveConfig().SetClearedOnce(true);
    ShowEndUI(true);
}

Routine QXGameManager::ShowEndUIRoutine(bool success) {
    _isBattleStarted = false;
    QXInputManager::Disabled = true;
    if (success)
        co_return EndInVictory();

    // Until the revive is declined the run goes on, and a kill resumes it from its save with the same summons.
    ReviveManager->OpenRevivePopup();
    co_await Until([this] { return !ReviveManager->RevivePopupWaitingResult(); });
    // Reported even when a revive was accepted; FinishWave then leaves out its victory report, so
    // the wave is not reported with two ends.
    _reporter.ReportFinished(QXGameEndReason::Defeat);
    if (!ReviveManager->RevivePopupResult())
        EndInDefeat();
}

/// The screen's rewards are promised in the frame that ends the run, so that a kill can take neither without the other.
void QXGameManager::EndInVictory() {
    CurrentWaveConfig().SetWasLostOnLastPlay(false);
    _endUI->Init(true);
    // Must come before the world index moves on, since the key is built from it: winning world
    // index 3 clears its own count and unlocks 4, and then makes 4 current.
    SetAttemptCount(0);
    QXWorldSelectorUI::SetLatestWorldUnlocked(CurrentWorldIndex() + 1);
    SoundManager::PlayClip("Victory");
    QXSaveManager::DeleteSavedRun();
    SessionMailbox::Publish(RunOutcome::Victory);
    SetCurrentWorldIndex(CurrentWorldIndex() + 1);
    _endUI->PromiseRewards();
}

void QXGameManager::EndInDefeat() {
    CurrentWaveConfig().SetWasLostOnLastPlay(true);
    // With the save gone the next entry begins fresh and adds to the attempt count, which a defeat
    // leaves standing.
    QXSaveManager::DeleteSavedRun();
    _endUI->Init(false);
    _endUI->PromiseRewards();
    SoundManager::PlayClip("Defeat");
    SessionMailbox::Publish(RunOutcome::Defeat);
}

void QXGameManager::OpenMainMenuPopup() {
    _mainMenuPopupBG->SetActive(true);
    _mainMenuPopupContent->SetActive(true);
    _mainMenuPopupTween.Kill();
    // Real time, so that the popup moves even while the game's time scale is zero.
    _mainMenuPopupTween = GrowIn(_mainMenuPopupContent).RealTime();
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

void QXGameManager::CloseMainMenuPopup() {
    _mainMenuPopupTween.Kill();
    _mainMenuPopupTween = ClosePopup(_mainMenuPopupContent, _mainMenuPopupBG).RealTime();
}

void QXGameManager::OnReturnToMainMenuClicked() {
    _reporter.ReportFinished(QXGameEndReason::MainMenu);
    QXSaveManager::DeleteSavedRun();
    ReturnToMainMenu();
}

void QXGameManager::ReturnToMainMenu() {
    // The time scale is global and would otherwise follow the player into the menu scene.
    Time::SetScale(1.f);
    Publisher::Services::Current().ReportPauseButton(false);
    _isBattleStarted = false;
    Scenes::Load(ScenePaths::MainMenu);
}

} // namespace Kitbag
