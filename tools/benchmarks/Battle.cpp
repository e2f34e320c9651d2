#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

#include <benchmark/benchmark.h>

namespace Kitbag {
namespace {

constexpr int FramesUntilTheArmiesMeet = 300;

/// Two armies with every kind of weapon in the real battle scene. The fallen are replaced at once.
class EndlessBattle {
public:
    explicit EndlessBattle(std::size_t soldierCount) : _armySize(soldierCount / 2) {
        Game().Register();
        Scenes::Load(ScenePaths::Battle);
        _game.Step();
        _game.Step();
        QXGameManager::Instance()->StopAllRoutines();
        QXGameManager::Instance()->SetIsBattleStarted(true);
        _spawner = QXGameManager::Instance()->SoldierSpawner;
    }

    void Step() {
        Reinforce(QXTeam::Player);
        Reinforce(QXTeam::Enemy);
        _spawner->PlayerCastle->SetCurrentHealth(_spawner->PlayerCastle->MaxHealth());
        _game.Step();
    }

    std::size_t SpawnCount() const { return _spawnCount; }

private:
    void Reinforce(QXTeam team) {
        while (_spawner->AliveSoldiers[team].size() < _armySize)
            _spawner->SpawnSoldier({team, QXPlaceableName::Soldier, 3, _weapons[_spawnCount++ % _weapons.size()], 0});
    }

    HeadlessGame _game;
    Ref<QXSoldierSpawner> _spawner;
    std::vector<QXPlaceableName> _weapons = NamesWhere(IsWeaponName);
    std::size_t _armySize;
    std::size_t _spawnCount = 0;
};

/// One whole frame without drawing.
void Battle(benchmark::State& state) {
    EndlessBattle battle(std::size_t(state.range(0)));
    for (int frame = 0; frame < FramesUntilTheArmiesMeet; ++frame)
        battle.Step();

    const std::size_t spawnsBefore = battle.SpawnCount();
    for (auto _ : state)
        battle.Step();
    state.counters["deaths"] = {double(battle.SpawnCount() - spawnsBefore), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Battle)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kitbag
