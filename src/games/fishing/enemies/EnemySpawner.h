#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "games/fishing/enemies/LevelConfig.h"

namespace Engine {
class Label;
}

namespace _Fishing {

class Enemy;
class PlayerViking;

/// Runs the waves of one level: each wave its squads one after another, each squad its enemies one by one at
/// rotating spawn points. It counts the kills and tells the run controller when a wave's last enemy has died.
class EnemySpawner : public Component {
public:
    /// "Wave {0}/{1}".
    Ref<Label> WaveText;
    /// The enemies left in the wave.
    Ref<Label> DeadCountText;
    /// What holds both texts; hidden with the wave's name until the first wave.
    Ref<SceneObject> WavePanel;
    OrderedMap<EnemyType, Template<Enemy>> Enemies;
    Ref<_Fishing::PlayerViking> PlayerViking;
    std::vector<Ref<Transform>> _spawnPoints;
    /// Between two enemies of a squad.
    float SpawnPause = 1.f;
    /// From a wave's start to its first squad.
    float SpawnDelay = 5.f;

    /// Set by `Init`.
    const _Fishing::LevelConfig* LevelConfig = nullptr;
    /// In spawn order; a death takes an enemy out.
    std::vector<Ref<Enemy>> AliveEnemies;
    /// 0-based; -1 before the first wave.
    int ActiveWaveIndex = -1;
    int KilledEnemyCountInLevel = 0;

    /// Waves whose last enemy died: the number of times that the end of a wave was reported.
    int WavesCompleted() const { return _wavesCompleted; }
    int EnemiesLeftInWave() const { return std::max(_enemyCountInWave - _killedEnemyCountInWave, 0); }

    /// Called once, before the first wave.
    void Init(const _Fishing::LevelConfig& level);
    void SpawnNextWave();
    /// Throws `std::out_of_range` for a type without a template.
    Enemy& SpawnEnemy(EnemyType type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine SpawnWave(int waveIndex);
    Routine SpawnSquad(SquadData squad);
    void OnEnemyDied();
    void ShowEnemiesLeft();

    int _spawnPointIndex = 0;
    int _killedEnemyCountInWave = 0;
    int _enemyCountInWave = 0;
    int _wavesCompleted = 0;
};

} // namespace _Fishing
