/*
 * Spawns a level's enemies wave by wave in coroutines and counts deaths to find each wave's end.
 * Init must come before SpawnNextWave, which starts SpawnWave; that starts a SpawnSquad for each
 * squad, which calls SpawnEnemy. Deaths come back through the static Enemy::OnEnemyDied event, and
 * the wave's last one raises GameManager::OnWaveFinished. The next wave starts only when
 * SpawnNextWave is called again.
 */
#include "games/fishing/enemies/EnemySpawner.h"

#include "engine/text/Label.h"
#include "framework/utils/ListExtensions.h"
#include "games/fishing/enemies/Enemy.h"
#include "games/fishing/run/GameManager.h"

namespace _Fishing {

void EnemySpawner::OnStart() {
    if (WaveText)
        WaveText->Object().SetActive(false);
    if (WavePanel)
        WavePanel->SetActive(false);
}

// The event is static and outlives the spawner, so a leftover subscription would call into a
// destroyed object.
void EnemySpawner::OnDestroy() {
    Enemy::OnEnemyDied.Unsubscribe(this);
}

void EnemySpawner::Init(const _Fishing::LevelConfig& level) {
    LevelConfig = &level;
    _killedEnemyCountInWave = 0;
    ActiveWaveIndex = -1;
    KilledEnemyCountInLevel = 0;
    _wavesCompleted = 0;
    ShowEnemiesLeft();
}

void EnemySpawner::SpawnNextWave() {
    if (!LevelConfig || ActiveWaveIndex + 1 >= LevelConfig->WaveCount()) {
        Log::Error("[EnemySpawner] There is no wave after wave {}.", ActiveWaveIndex + 1);
        return;
    }
    _killedEnemyCountInWave = 0;
    ++ActiveWaveIndex;
    // The whole wave is counted before anything spawns, so killing an early squad can't end the
    // wave while later squads are still due.
    _enemyCountInWave = LevelConfig->Waves[std::size_t(ActiveWaveIndex)].EnemyCount();
    if (WavePanel)
        WavePanel->SetActive(true);
    if (WaveText) {
        WaveText->Object().SetActive(true);
        WaveText->SetText(fmt::format("Wave {}/{}", ActiveWaveIndex + 1, LevelConfig->WaveCount()));
    }
    ShowEnemiesLeft();
    StartRoutine(SpawnWave(ActiveWaveIndex));
    // Removing first keeps it at one subscription; a second would count each death twice.
    Enemy::OnEnemyDied.Unsubscribe(this);
    Enemy::OnEnemyDied.Subscribe(this, &EnemySpawner::OnEnemyDied);
}

Routine EnemySpawner::SpawnWave(int waveIndex) {
    const WaveData wave = LevelConfig->Waves[std::size_t(waveIndex)];
    co_await Seconds(SpawnDelay);
    for (const SquadData& squad : wave.Squads) {
        StartRoutine(SpawnSquad(squad));
        co_await Seconds(squad.Duration);
    }
}

// Takes the squad by value because it can outlive SpawnWave's local copy: with Count 5, SpawnPause
// 1 and Duration 0, SpawnWave moves on while four enemies are still due.
Routine EnemySpawner::SpawnSquad(SquadData squad) {
    for (int i = 0; i < squad.Count; ++i) {
        SpawnEnemy(squad.Enemy);
        co_await Seconds(SpawnPause);
    }
}

Enemy& EnemySpawner::SpawnEnemy(EnemyType type) {
    const Template<Enemy>* prototype = Enemies.Find(type);
    if (!prototype || !*prototype)
        throw std::out_of_range("The spawner has no template for the enemy " + NameOf(type) + ".");
    Vec3 position = Object().Position();
    if (!_spawnPoints.empty()) {
        position = _spawnPoints.at(std::size_t(_spawnPointIndex))->Position();
        // Each point serves once per round, then the order is shuffled for the next round.
        if (++_spawnPointIndex >= int(_spawnPoints.size())) {
            _spawnPointIndex = 0;
            ListExtensions::Shuffle(_spawnPoints);
        }
    }
    Enemy& enemy = prototype->Instantiate({.parent = Object(), .position = position, .rotation = NoRotation});
    if (PlayerViking)
        enemy.Init(*PlayerViking, *this);
    AliveEnemies.emplace_back(enemy);
    return enemy;
}

void EnemySpawner::OnEnemyDied() {
    ++_killedEnemyCountInWave;
    ++KilledEnemyCountInLevel;
    ShowEnemiesLeft();
    if (_killedEnemyCountInWave < _enemyCountInWave)
        return;
    // Unsubscribes before raising, so a listener may call SpawnNextWave at once without losing its
    // new subscription here.
    Enemy::OnEnemyDied.Unsubscribe(this);
    ++_wavesCompleted;
    GameManager::OnWaveFinished.Raise(LevelConfig && LevelConfig->WaveCount() == ActiveWaveIndex + 1);
}

void EnemySpawner::ShowEnemiesLeft() {
    if (DeadCountText)
        DeadCountText->SetText(fmt::format(":  {}", EnemiesLeftInWave()));
}

} // namespace _Fishing
