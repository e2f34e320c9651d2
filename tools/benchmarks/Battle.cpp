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
/// Between the centres of two soldiers who touch, with a little room for the crowd's give.
constexpr float TouchingDistance = 1.7f;
/// The lane's own width suits an army of this many, about a third of what it holds packed; a larger army gets a wider
/// front.
constexpr float SoldiersPerLane = 100.f;
/// A wide front's crowd gathers towards the middle, so the front widens a little faster than the army to keep
/// `touching` where it is at 100.
constexpr float WideningPower = 1.25f;

SceneObject* FindNamed(SceneObject& top, std::string_view name) {
    if (top.Name() == name)
        return &top;
    for (SceneObject* child : top.Children())
        if (SceneObject* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

/// Moves a point away from the middle of the lane.
void Spread(Transform& point, float middle, float factor) {
    const Vec3 position = point.Position();
    point.SetPosition({position.x, middle + (position.y - middle) * factor, position.z});
}

void SpreadAll(std::initializer_list<Transform*> points, float factor) {
    const float middle = ((*points.begin())->Position().y + (*std::prev(points.end()))->Position().y) / 2.f;
    for (Transform* point : points)
        Spread(*point, middle, factor);
}

/// Two armies with every kind of weapon in the real battle scene. The fallen are replaced at once.
class EndlessBattle {
public:
    /// A front `widening` times as wide as the lane's: its walls, the front line and where each side enters.
    EndlessBattle(std::size_t soldierCount, float widening) : _armySize(soldierCount / 2) {
        Game().Register();
        Scenes::Load(ScenePaths::Battle);
        _game.Step();
        _game.Step();
        QXGameManager::Instance()->StopAllRoutines();
        QXGameManager::Instance()->SetIsBattleStarted(true);
        _spawner = QXGameManager::Instance()->SoldierSpawner;
        if (widening > 1.f)
            WidenFront(widening);
    }

    void Step() {
        Reinforce(QXTeam::Player);
        Reinforce(QXTeam::Enemy);
        _spawner->PlayerCastle->SetCurrentHealth(_spawner->PlayerCastle->MaxHealth());
        _game.Step();
    }

    std::size_t SpawnCount() const { return _spawnCount; }

    /// How many others each soldier touches, on average: a measure of how tightly they are packed.
    double Touching() const {
        std::vector<Vec2> points;
        for (const Ref<QXSoldier>& soldier : _spawner->AllSoldiers())
            points.emplace_back(soldier->Object().Position());
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j)
                pairs += glm::distance(points[i], points[j]) < TouchingDistance;
        return points.empty() ? 0. : 2. * double(pairs) / double(points.size());
    }

private:
    void WidenFront(float factor) {
        for (const std::string_view name : {"LaneWalls", "FrontLine"})
            FindNamed(Scenes::Root(), name)->SetLocalScale({1.f, factor, 1.f});
        QXSoldierSpawner& spawner = *_spawner;
        SpreadAll({spawner._enemySpawnPointMin.Get(), spawner._enemySpawnPointLow.Get(),
                   spawner._enemySpawnPointHigh.Get(), spawner._enemySpawnPointMax.Get()},
                  factor);
        QXCastle& castle = *spawner.PlayerCastle;
        SpreadAll({castle._spawnPointMin.Get(), castle._spawnPointLow.Get(), castle._spawnPointHigh.Get(),
                   castle._spawnPointMax.Get()},
                  factor);
    }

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

/// The timed frames, in a call of their own so that a profiler can count them apart from the armies' march.
[[gnu::noinline]] void PlayTimedFrames(benchmark::State& state, EndlessBattle& battle) {
    for (auto _ : state)
        battle.Step();
}

void Fight(benchmark::State& state, float widening) {
    EndlessBattle battle(std::size_t(state.range(0)), widening);
    for (int frame = 0; frame < FramesUntilTheArmiesMeet; ++frame)
        battle.Step();

    const std::size_t spawnsBefore = battle.SpawnCount();
    PlayTimedFrames(state, battle);
    state.counters["deaths"] = {double(battle.SpawnCount() - spawnsBefore), benchmark::Counter::kAvgIterations};
    state.counters["touching"] = battle.Touching();
}
/// One whole frame without drawing, at the density of real play.
void Battle(benchmark::State& state) {
    Fight(state, std::pow(float(state.range(0)) / SoldiersPerLane, WideningPower));
}
BENCHMARK(Battle)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The same crowd in a lane of the usual width, which holds about 270: bodies pressed against bodies.
void BattlePacked(benchmark::State& state) {
    Fight(state, 1.f);
}
BENCHMARK(BattlePacked)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kitbag
