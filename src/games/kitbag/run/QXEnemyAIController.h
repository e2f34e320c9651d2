#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/config/QXWaveData.h"

namespace Kitbag {

struct QXWaveConfig;

/// Sends a wave's squads, counts its enemies down and ends the wave when the last has died.
class QXEnemyAIController : public Component {
public:
    /// Between two units of one squad.
    float SpawnPause = 0.05f;

    void Init(const QXWaveConfig& waveConfig);
    void SpawnNextWave();
    void OnSoldierDied(QXTeam team);
    /// Stops sending and counting, until the next wave.
    void Dispose();

    /// Those not yet dead, whether they have entered or not.
    int EnemyCountInWave() const { return _enemyCountInWave; }
    void SetEnemyCountInWave(int count) { _enemyCountInWave = count; }
    float WaveProgress() const { return _waveProgress; }

private:
    Routine SpawnWave(QXWaveData wave);
    Routine SpawnSquad(QXSquadData squad);
    void FinishWave();

    const QXWaveConfig* _waveConfig = nullptr;
    QXWaveData _currentWave;
    int _enemyCountInWave = 0;
    float _waveProgress = 0.f;
};

} // namespace Kitbag
