/*
 * Plays waves of enemies through the spawner and checks when goblins appear, where they stand, how
 * a wave's end is reported, and how knockback and arrows behave. Play fills a level and hands it
 * to the spawner, SpawnNextWave starts a wave, and running simulated time brings its enemies out.
 * Kills then lead to OnWaveFinished, whose flags the fixture gathers in _finished.
 */
#include "CombatTest.h"

#include "engine/text/Label.h"
#include "games/fishing/enemies/ArcherEnemy.h"
#include "games/fishing/run/GameManager.h"

namespace _Fishing {
namespace {

class WaveTest : public CombatTest {
protected:
    WaveTest() {
        // The flags are kept in order of arrival, so a test can check both how many waves were
        // reported and which one called itself the last.
        GameManager::OnWaveFinished.Subscribe(nullptr, [this](bool isLast) { _finished.push_back(isLast); });
        _deadCount = Widgets::AddLabel(*Spawner().PlayerViking->_ammoCountText->Object().Parent(), "Dead",
                                       Widgets::Sized(200.f, 80.f));
        Spawner().DeadCountText = _deadCount;
    }
    // The event is static and its callback holds this fixture, so it must be cleared before the
    // fixture is gone.
    ~WaveTest() override { GameManager::OnWaveFinished.Clear(); }

    static SquadData Squad(int count, float duration) { return {EnemyType::Goblin, count, duration}; }

    // Every inner list becomes one wave. The waves must be in the level before Init receives it,
    // and since they are appended, a second call in one test would add to the first call's waves.
    void Play(std::vector<std::vector<SquadData>> waves) {
        for (std::vector<SquadData>& squads : waves)
            _level.Waves.push_back({std::move(squads)});
        Spawner().Init(_level);
    }

    void KillAll() {
        // Loops over a copy because a killed enemy leaves AliveEnemies, which would upset a loop
        // over the list itself.
        for (const Ref<Enemy>& enemy : std::vector(Spawner().AliveEnemies))
            enemy->TakeDamage(1e6f);
    }

    LevelConfig _level;
    std::vector<bool> _finished;
    Ref<Label> _deadCount;
};

// The first squad spawns at 5, 6 and 7 seconds, but its duration of 2 starts the second squad at
// 7. Two goblins therefore appear together, and the count jumps from 2 to 4 in one step.
TEST_F(WaveTest, SquadsStartOneAfterAnotherAndOverlapWhenTheirSpawningTakesLonger) {
    Spawner().SpawnDelay = 5.f;
    Spawner().SpawnPause = 1.f;
    Play({{Squad(3, 2.f), Squad(2, 0.f)}});
    Spawner().SpawnNextWave();
    std::vector<int> counts;
    for (int second = 0; second <= 9; ++second) {
        counts.push_back(int(Spawner().AliveEnemies.size()));
        RunSeconds(1.f);
    }
    // Appearances at 5, 6, 7 and 7, 8 seconds; each count is taken just before its second's spawns.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 4, 5, 5}));
}

// Play is called for its Init alone; the goblins come straight from SpawnEnemy, so no delay plays
// a part. The three spawn points lie at x = 10, 11 and 12.
TEST_F(WaveTest, SpawnPointsGoInTheirOrderFirstAndThenInShuffledRounds) {
    Play({{Squad(9, 0.f)}});
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i)
        xs.push_back(Spawner().SpawnEnemy(EnemyType::Goblin).Object().Position().x);
    EXPECT_EQ(std::vector(xs.begin(), xs.begin() + 3), (std::vector<float>{10.f, 11.f, 12.f}));
    for (int round = 1; round < 3; ++round) {
        // Round 1 takes the spawns 3 to 5 and round 2 those from 6 to 8. Sorting hides the
        // shuffled order, so the check is that a round uses every point exactly once.
        std::vector<float> used(xs.begin() + 3 * round, xs.begin() + 3 * round + 3);
        std::ranges::sort(used);
        EXPECT_EQ(used, (std::vector<float>{10.f, 11.f, 12.f})) << "round " << round;
    }
}

TEST_F(WaveTest, EachWaveReportsItsEndOnceAndOnlyTheLastSaysSo) {
    Play({{Squad(2, 0.f)}, {Squad(1, 0.f)}});
    Spawner().SpawnNextWave();
    RunFrames(2);
    ASSERT_EQ(Spawner().AliveEnemies.size(), 2u);
    // Keeps its own reference, because the goblin is gone from AliveEnemies after the first hit
    // and is still to be hit again.
    const Ref<Enemy> first = Spawner().AliveEnemies[0];
    first->TakeDamage(1e6f);
    // A hit on a dead goblin must not count as another kill, or this wave of two would be reported
    // as finished here.
    first->TakeDamage(1e6f);
    EXPECT_TRUE(_finished.empty());
    EXPECT_EQ(_deadCount->Text(), ":  1");
    KillAll();
    EXPECT_EQ(_finished, (std::vector<bool>{false}));
    // The shown count starts again at the wave's end, while KilledEnemyCountInLevel runs on to 3
    // over both waves.
    EXPECT_EQ(_deadCount->Text(), ":  0");

    Spawner().SpawnNextWave();
    RunFrames(2);
    KillAll();
    EXPECT_EQ(_finished, (std::vector<bool>{false, true}));
    EXPECT_EQ(Spawner().KilledEnemyCountInLevel, 3);
    EXPECT_EQ(Spawner().WavesCompleted(), 2);
    EXPECT_TRUE(Spawner().AliveEnemies.empty());
}

TEST_F(WaveTest, NoWavePastTheLastIsSpawned) {
    Play({{Squad(1, 0.f)}});
    Spawner().SpawnNextWave();
    // The refused call must leave ActiveWaveIndex at 0, the index of the one wave there is.
    Spawner().SpawnNextWave();
    EXPECT_TRUE(TakeError("no wave after wave 1"));
    EXPECT_EQ(Spawner().ActiveWaveIndex, 0);
}

TEST_F(WaveTest, AHitGoblinIsPushedBackAndWalksInToAttackAgain) {
    // The template has to be replaced before Spawn, which is to build the goblin with this speed,
    // range and knockback.
    Spawner().Enemies[EnemyType::Goblin] = Template<Enemy>([](SceneObject& parent) -> Enemy& {
        Enemy& goblin = Goblin(parent);
        goblin.MoveSpeed = 2.f;
        goblin.AttackRange = 1.f;
        goblin.KnockbackDistance = 3.f;
        return goblin;
    });
    Enemy& goblin = Spawn(3.f, 100.f);
    ASSERT_TRUE(RunUntil([&] { return goblin.IsAttacking(); }, 5.f));
    // Read once the goblin is attacking, so the loss measured over the next two seconds comes from
    // its blows.
    const float health = Viking().CurrentHealth();
    RunSeconds(2.f);
    EXPECT_LT(Viking().CurrentHealth(), health);

    // The goblin must break off its attack, be carried beyond x = 2 and already be walking after
    // 0.2 seconds, then get back into range by itself.
    goblin.TakeDamage(10.f);
    RunSeconds(0.2f);
    EXPECT_TRUE(goblin.IsWalking());
    EXPECT_GT(goblin.Object().Position().x, 2.f);
    EXPECT_TRUE(RunUntil([&] { return goblin.IsAttacking(); }, 5.f));
}

// The archer is put together by hand and not spawned, so Init has to give it its target and its
// spawner after the fields are set.
TEST_F(WaveTest, AnArrowInFlightLandsAfterItsArcherDied) {
    SceneObject& object = Spawner().Object().AddChild("Archer", {4.f, 0.f, 0.f});
    ArcherEnemy& archer = object.Add<ArcherEnemy>();
    archer.AttackRange = 10.f;
    archer.AttackDamage = 7.f;
    archer._arrowSpeed = 2.f;
    archer._arrowTemplate = [](SceneObject& parent) -> SceneObject& { return parent.AddChild("Arrow"); };
    archer.Init(Viking(), Spawner());
    // Stops at the moment the arrow exists, so the archer dies while it is still in the air.
    ASSERT_TRUE(RunUntil([&] { return Scenes::Root().Find("Arrow") != nullptr; }, 5.f));
    archer.TakeDamage(1e6f);
    const float health = Viking().CurrentHealth();
    RunSeconds(3.f);
    // Exactly 7 means that one arrow landed and that no further one was shot.
    EXPECT_FLOAT_EQ(Viking().CurrentHealth(), health - 7.f);
}

} // namespace
} // namespace _Fishing
