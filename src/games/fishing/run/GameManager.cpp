/*
 * Drives a level from the open panel through a running wave and the wait for the hook to the end
 * panel. Play starts a wave, and the static wave event leads through FinishWave and AfterWave
 * either back to the upgrades or, one second later, to the win. Both outcomes end in ShowFinishUI,
 * whose flag makes Play, FinishWave and AfterWave do nothing from then on. The scene references
 * must be filled in before OnStart, which uses the button at once.
 */
#include "games/fishing/run/GameManager.h"

#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "games/fishing/ScenePaths.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/upgrades/EndData.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {

int GameManager::SelectedLevelIndex() {
    return Store::GetInt("SelectedLevelIndex", 0);
}

void GameManager::SetSelectedLevelIndex(int index) {
    Store::SetInt("SelectedLevelIndex", index);
}

int GameManager::LastUnlockedLevelIndex() {
    return Store::GetInt("LastUnlockedLevelIndex", 0);
}

void GameManager::SetLastUnlockedLevelIndex(int index) {
    Store::SetInt("LastUnlockedLevelIndex", index);
}

void GameManager::OnWake() {
    // Set before anything starts: the tutorial reads it in its own start.
    _instance = Ref(*this);
    // The flag is static and keeps its value from an earlier visit of the scene, so each visit has
    // to reset it.
    InputEnabled = false;
    _finishUIVisible = false;
}

void GameManager::OnStart() {
    if (Level)
        EnemySpawner->Init(*Level);
    PlayButton->OnClick.Subscribe(this, &GameManager::OnPlayButtonPressed);
    OnWaveFinished.Subscribe(this, &GameManager::FinishWave);
}

void GameManager::OnDestroy() {
    // The event is static and outlives this object, so the subscription must not stay behind.
    OnWaveFinished.Unsubscribe(this, &GameManager::FinishWave);
    if (PlayButton)
        PlayButton->OnClick.Unsubscribe(this, &GameManager::OnPlayButtonPressed);
}

void GameManager::OnPlayButtonPressed() {
    if (_finishUIVisible)
        return;
    InputEnabled = true;
    BottomPanel->SetActive(false);
    EnemySpawner->SpawnNextWave();
    PlayerViking->StartAttackSequence();
    SoundManager::PlayClip("Play");
}

void GameManager::FinishWave(bool isLastWave) {
    // An axe in flight can clear a wave after the viking died: the defeat stands.
    if (_finishUIVisible)
        return;
    if (Hook->IsMoving)
        _waitForHook = StartRoutine(WaitForHookThenFinish(isLastWave));
    else
        AfterWave(isLastWave);
}

Routine GameManager::WaitForHookThenFinish(bool isLastWave) {
    const Ref<_Fishing::Hook> hook = Hook;
    // A destroyed hook counts as back, so the wait cannot hang on it.
    const auto hookIsBack = [hook] { return !hook || !hook->IsMoving; };
    co_await Until(hookIsBack);
    AfterWave(isLastWave);
}

void GameManager::AfterWave(bool isLastWave) {
    // Asked again, because the viking can die while the routine waits for the hook.
    if (_finishUIVisible)
        return;
    if (!isLastWave) {
        DisplayUpgrades();
        return;
    }
    InputEnabled = false;
    _victoryDelay = Sequence(this).Wait(1.f).Call([this] { ShowFinishUI(true); });
}

void GameManager::DisplayUpgrades() {
    InputEnabled = false;
    BottomPanel->SetActive(true);
    // An earlier pop-in that still runs would write the same scale as the new one.
    _bottomPanelTween.Kill();
    _bottomPanelTween = ScaleTo(*BottomPanel, 1.f, 0.4f).From(0.f).With(Ease::OutBack);
    UpgradeManager->DisplayUpgrades();
}

void GameManager::ShowFinishUI(bool success) {
    if (_finishUIVisible)
        return;
    _finishUIVisible = true;
    InputEnabled = false;
    // A defeat within the second before the win cancels the pending win.
    _victoryDelay.Kill();
    const EndData data(*Level, EnemySpawner->WavesCompleted(), EnemySpawner->KilledEnemyCountInLevel, Hook->FishCaught,
                       success);
    if (success)
        UnlockNextLevel();
    if (success)
        VictoryUI->Init(data);
    else
        DefeatUI->Init(data);
    OnLevelFinished.Raise(success);
}

void GameManager::UnlockNextLevel() {
    // Indices count from 0. With 5 levels, winning level 2 makes 3 the candidate, and winning
    // level 4 gives 5, which is out of range. Replaying level 0 with 3 already unlocked leaves 3,
    // so progress never goes back.
    const int next = SelectedLevelIndex() + 1;
    if (next < int(LevelConfig::Levels().size()) && next > LastUnlockedLevelIndex())
        SetLastUnlockedLevelIndex(next);
}

void GameManager::ReturnToMainMenu() {
    // The scale is global, so a changed one would carry over into the menu.
    Time::SetScale(1.f);
    Scenes::Load(ScenePaths::MainMenu);
}

} // namespace _Fishing
