#pragma once

#include "engine/scene/Template.h"
#include "games/gate_run/enemies/VJEnemyConfig.h"

namespace VJ {

class VJEnemyBase;
class VJPlayer;

/// Plays the current stage's waves on request, keeps the living enemies, and tells the run controller when a wave's
/// last enemy has died.
class VJEnemySpawner : public Component {
public:
    Ref<VJPlayer> _player;
    std::vector<Ref<Transform>> _spawnPoints;
    std::vector<Template<VJEnemyBase>> _enemyTemplates;
    /// Between two enemies of a squad.
    float SpawnPause = 0.5f;
    /// From a wave's start to its first squad.
    float SpawnDelay = 2.f;
    /// In spawn order. Dying takes an enemy out, so copy the list before dealing damage along it.
    std::vector<Ref<VJEnemyBase>> AliveEnemies;
    int ActiveWaveIndex = -1;

    const VJEnemyConfig& EnemyConfig() const { return _enemyConfig; }

    void Init(const VJEnemyConfig& config);
    void SpawnNextWave();
    void Dispose();
    VJEnemyBase& SpawnEnemy(VJEnemyType type);
    /// Takes a dead enemy off the alive list.
    void Forget(const VJEnemyBase& enemy);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Routine SpawnWave(int index);
    Routine SpawnSquad(VJSquadData squad);
    void OnEnemyDied();
    const Template<VJEnemyBase>& TemplateOf(VJEnemyType type) const;

    VJEnemyConfig _enemyConfig;
    int _spawnPointIndex = 0;
    int _enemyCountInWave = 0;
};

} // namespace VJ
