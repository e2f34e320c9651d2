/*
 * Sends a wave's squads out on timers and keeps a count of its enemies yet to die. SpawnNextWave,
 * which needs Init before it, sets the count and listens for deaths; the death that brings it to
 * zero pays the gold and raises OnWaveFinished. The end of the battle stops the timers and the
 * listening.
 */
#include "games/kitbag/run/QXEnemyAIController.h"

#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXProgressBar.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

void QXEnemyAIController::Init(const QXWaveConfig& waveConfig) {
    _waveConfig = &waveConfig;
    QXGameManager::OnBattleEnd.Subscribe(this, &QXEnemyAIController::Dispose);
}

void QXEnemyAIController::Dispose() {
    StopAllRoutines();
    QXSoldier::OnSoldierDied.Unsubscribe(this);
}

void QXEnemyAIController::SpawnNextWave() {
    _currentWave = _waveConfig->Waves.at(std::size_t(QXGameManager::CurrentWaveIndex()));
    _enemyCountInWave = _currentWave.EnemyCount();
    _waveProgress = 0.f;
    StartRoutine(SpawnWave(_currentWave));
    QXSoldier::OnSoldierDied.Subscribe(this, &QXEnemyAIController::OnSoldierDied);
}

// Both routines take their data by value, since a coroutine keeps a reference as a reference and
// it could dangle across a wait.
Routine QXEnemyAIController::SpawnWave(QXWaveData wave) {
    co_await Seconds(wave.InitialSpawnDelay);
    for (const QXSquadData& squad : wave.Squads) {
        StartRoutine(SpawnSquad(squad));
        // A squad with zero Duration is not waited for, so the next one starts beside it.
        if (squad.Duration > 0.f)
            co_await Seconds(squad.Duration);
    }
}

Routine QXEnemyAIController::SpawnSquad(QXSquadData squad) {
    for (int i = 0; i < squad.Count; ++i) {
        QXGameManager::Instance()->SoldierSpawner->SpawnSoldier(squad.Data);
        co_await Seconds(SpawnPause);
    }
}

void QXEnemyAIController::OnSoldierDied(QXTeam team) {
    if (team != QXTeam::Enemy)
        return;
    --_enemyCountInWave;
    // With 20 enemies in the wave, the fifth death leaves 15 and gives 1 - 15/20 = 0.25.
    _waveProgress = 1.f - float(_enemyCountInWave) / float(_currentWave.EnemyCount());
    QXGameManager::Instance()->ProgressBar->UpdateProgress();
    if (_enemyCountInWave <= 0)
        FinishWave();
}

void QXEnemyAIController::FinishWave() {
    QXCurrencyManager::AddCurrency(QXCurrencyType::Gold, _currentWave.GoldReward, QXGameManager::LevelText(),
                                   QXCurrencyType::None, QXCurrencyPlacement::WaveEnd, "wave_end_reward");
    QXCurrencyUI::GoldCurrencyUI->UpdateTextInstant(false);
    QXGameManager::OnWaveFinished.Raise();
    QXSoldier::OnSoldierDied.Unsubscribe(this);
}

} // namespace Kitbag
