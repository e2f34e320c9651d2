/*
 * Turns a stage's configuration into enemies over time. SpawnNextWave sets the death counter and
 * starts a wave routine, which starts one routine per squad, so squads can overlap. Deaths come
 * back through the enemies' shared event and count the wave down to its end. Init has to run
 * before the first wave, and the hero's death stops all spawning through Dispose.
 */
#include "games/gate_run/enemies/VJEnemySpawner.h"

#include "framework/utils/ListExtensions.h"
#include "games/gate_run/enemies/VJEnemyBase.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"

namespace VJ {

void VJEnemySpawner::Init(const VJEnemyConfig& config) {
    _enemyConfig = config;
    ActiveWaveIndex = -1;
    VJPlayer::OnPlayerDied.Subscribe(this, &VJEnemySpawner::Dispose);
}

void VJEnemySpawner::SpawnNextWave() {
    ++ActiveWaveIndex;
    // Throws when no wave is left, so callers have to compare ActiveWaveIndex with the wave count
    // first.
    _enemyCountInWave = _enemyConfig.Waves.at(std::size_t(ActiveWaveIndex)).EnemyCount();
    StartRoutine(SpawnWave(ActiveWaveIndex));
    VJEnemyBase::OnEnemyDied.Subscribe(this, &VJEnemySpawner::OnEnemyDied);
}

Routine VJEnemySpawner::SpawnWave(int index) {
    // A copy, because the loop holds references into it across waits.
    const VJWaveData wave = _enemyConfig.Waves.at(std::size_t(index));
    co_await Seconds(SpawnDelay);
    for (const VJSquadData& squad : wave.Squads) {
        StartRoutine(SpawnSquad(squad));
        co_await Seconds(squad.Duration);
    }
}

Routine VJEnemySpawner::SpawnSquad(VJSquadData squad) {
    for (int i = 0; i < squad.Count; ++i) {
        SpawnEnemy(squad.Enemy);
        co_await Seconds(SpawnPause);
    }
}

VJEnemyBase& VJEnemySpawner::SpawnEnemy(VJEnemyType type) {
    const Vec3 position = _spawnPoints.at(std::size_t(_spawnPointIndex))->Position();
    // Each point is used once before the order is shuffled for the next round.
    if (++_spawnPointIndex >= int(_spawnPoints.size())) {
        _spawnPointIndex = 0;
        ListExtensions::Shuffle(_spawnPoints);
    }
    VJEnemyBase& enemy = TemplateOf(type).InstantiateAt(position);
    enemy.SpawnPoint = position;
    if (const Ref<VJGameManager> manager = VJGameManager::Instance(); manager && manager->BackgroundObjects)
        enemy.Object().SetParent(manager->BackgroundObjects);
    enemy.Init(*_player, *this);
    AliveEnemies.emplace_back(enemy);
    return enemy;
}

const Template<VJEnemyBase>& VJEnemySpawner::TemplateOf(VJEnemyType type) const {
    for (const Template<VJEnemyBase>& enemy : _enemyTemplates)
        if (enemy.Prototype().Type == type)
            return enemy;
    throw std::runtime_error("The spawner has no template for the enemy " + NameOf(type) + ".");
}

void VJEnemySpawner::Forget(const VJEnemyBase& enemy) {
    // Drops expired references as well, so the list cleans itself on each death.
    std::erase_if(AliveEnemies, [&enemy](const Ref<VJEnemyBase>& alive) { return !alive || alive.Get() == &enemy; });
}

void VJEnemySpawner::OnEnemyDied() {
    // With two enemies left, the first death leaves 1 and returns; the second reaches 0 and ends
    // the wave.
    if (--_enemyCountInWave > 0)
        return;
    VJGameManager::OnWaveFinished.Raise();
    VJEnemyBase::OnEnemyDied.Unsubscribe(this, &VJEnemySpawner::OnEnemyDied);
}

void VJEnemySpawner::Dispose() {
    StopAllRoutines();
    VJEnemyBase::OnEnemyDied.Unsubscribe(this);
    VJPlayer::OnPlayerDied.Unsubscribe(this);
}

} // namespace VJ
