/*
 * Follows enemies through a stage: how squads appear, how a wave ends, what a kill pays, and how
 * knockback, freezing and the hero's death affect them. The fixture writes its own waves, enters
 * the stage and stops the hero's attacks, so enemies are hurt by what the test does to them. Tests
 * either wait for the wave's enemies or add one with Spawn.
 */
#include "RunTest.h"

#include "engine/animation/Animator.h"
#include "games/gate_run/economy/VJCurrencyManager.h"

namespace VJ {
namespace {

class EnemyTest : public RunTest {
protected:
    // The first wave has three skeletons and, one second after they start, two archers; the second
    // has a lone skeleton. The waves must be written before EnterStage reads them.
    EnemyTest() {
        WriteWorlds(R"([{"Squads": [{"Enemy": "Skeleton", "Count": 3, "Duration": 1}, {"Enemy": "SkeletonArcher",
                        "Count": 2}]}, {"Squads": [{"Enemy": "Skeleton"}]}])");
        EnterStage();
        Hero().StopAttacking();
    }

    static float Speed(const VJEnemyBase& enemy) { return enemy.Object().GetInChildren<Animator>()->Speed; }
};

// The first squad comes at 2, 2.5 and 3 seconds. Its duration of 1 starts the second at 2 + 1 = 3,
// so a skeleton and an archer appear together.
TEST_F(EnemyTest, SquadsOfAWaveOverlapByTheirDuration) {
    std::vector<std::pair<float, VJEnemyType>> spawns;
    const float start = Time::Now();
    std::size_t seen = 0;
    RunUntil(
        [&] {
            // Records the enemies that are new since the last frame. Counting by index works
            // because nobody dies here, so the list just grows.
            for (; seen < Enemies().size(); ++seen)
                spawns.emplace_back(Time::Now() - start, Enemies()[seen]->Type);
            return spawns.size() == 5;
        },
        6.f);
    // Enemies that appear in one frame may come in either order.
    std::ranges::sort(spawns, {},
                      [](const auto& spawn) { return std::pair(RoundToInt(spawn.first * 20.f), spawn.second); });
    const std::vector<std::pair<float, VJEnemyType>> expected{{2.f, VJEnemyType::Skeleton},
                                                              {2.5f, VJEnemyType::Skeleton},
                                                              {3.f, VJEnemyType::Skeleton},
                                                              {3.f, VJEnemyType::SkeletonArcher},
                                                              {3.5f, VJEnemyType::SkeletonArcher}};
    ASSERT_EQ(spawns.size(), expected.size());
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_NEAR(spawns[i].first, expected[i].first, 0.05f) << i;
        EXPECT_EQ(spawns[i].second, expected[i].second) << i;
    }
}

TEST_F(EnemyTest, TheWaveEndsOnceItsLastEnemyHasDied) {
    int finished = 0;
    VJGameManager::OnWaveFinished.Subscribe(nullptr, [&] { ++finished; });
    // The last archer comes at 3.5 seconds, so all five are out by now.
    RunSeconds(4.f);
    ASSERT_EQ(Enemies().size(), 5u);
    // A dead enemy leaves the list at once, which makes the next one the front.
    for (int i = 0; i < 4; ++i)
        Enemies().front()->TakeDamage(1e6f, true, 0.f, false);
    EXPECT_EQ(finished, 0);
    Enemies().front()->TakeDamage(1e6f, true, 0.f, false);
    EXPECT_EQ(finished, 1);
    VJGameManager::OnWaveFinished.Clear();
}

TEST_F(EnemyTest, AKillPaysAllItsGold) {
    VJEnemyBase& rich = Spawn();
    rich.GoldRewardOnKill = 25;
    rich.TakeDamage(1e6f, true, 0.f, false);
    // The run's count rises with the kill itself, while the player's balance is checked after 1.5
    // seconds.
    EXPECT_EQ(VJGameManager::GoldCollectedInRun, 25);
    RunSeconds(1.5f);
    EXPECT_EQ(VJCurrencyManager::Gold(), 25);
}

TEST_F(EnemyTest, KnockbackNeverPushesPastTheSpawnPoint) {
    VJEnemyBase& enemy = Spawn();
    const Vec3 start = enemy.Object().Position();
    // The enemy has hardly left its spawn point, so a push of 5 has no room and must be held
    // there.
    enemy.TakeDamage(1.f, true, 5.f, false);
    RunSeconds(0.05f);
    EXPECT_LE(enemy.Object().Position().x, enemy.SpawnPoint.x + 1e-4f);
    EXPECT_NEAR(enemy.Object().Position().x, start.x, 0.2f);
}

TEST_F(EnemyTest, AFrozenEnemyIsHurtButNeitherPushedNorWalked) {
    VJEnemyBase& enemy = Spawn();
    // Lets the enemy walk a little first, so that there is room behind it for a push that should
    // not happen.
    RunSeconds(0.5f);
    enemy.GetFrozen();
    const Vec3 frozenAt = enemy.Object().Position();
    enemy.TakeDamage(5.f, true, 10.f, false);
    // As an older knockback's end would.
    enemy.StartWalking();
    RunSeconds(1.f);
    // The position must be exactly the same: neither the push of 10 nor the call to walk may move
    // the enemy at all.
    EXPECT_EQ(enemy.Object().Position(), frozenAt);
    EXPECT_FALSE(enemy.IsAttacking());
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, enemy.MaxHealth - 5.f);
}

TEST_F(EnemyTest, ASecondFreezeThawsToTheRegularSpeed) {
    VJEnemyBase& enemy = Spawn();
    enemy.GetFrozen();
    RunSeconds(1.f);
    // If this freeze took the current animation speed as the one to restore, it would remember 0,
    // and the enemy would thaw without moving its limbs.
    enemy.GetFrozen();
    EXPECT_FLOAT_EQ(Speed(enemy), 0.f);
    // Counted from the second freeze, with a tenth of a second to spare.
    RunSeconds(VJSkillConstants::FreezeBaseDuration + 0.1f);
    EXPECT_FALSE(enemy.IsFrozen());
    EXPECT_FLOAT_EQ(Speed(enemy), 1.f);
    EXPECT_TRUE(enemy.IsWalking());
}

TEST_F(EnemyTest, TheHeroesDeathStopsEveryEnemyAndSpawnerForGood) {
    // The first skeleton came at 2 seconds and the next is due at 2.5, so exactly one enemy is
    // out.
    RunSeconds(2.2f);
    VJEnemyBase& frozen = *Enemies().front();
    frozen.GetFrozen();
    Hero().Die();
    const Vec3 stoppedAt = frozen.Object().Position();
    RunSeconds(6.f);
    // Still one: the spawner gave up the rest of its wave when the hero died.
    EXPECT_EQ(Enemies().size(), 1u);
    // The thaw must not come either, or the enemy would start walking again after the fight is
    // over.
    EXPECT_TRUE(frozen.IsFrozen());
    EXPECT_EQ(frozen.Object().Position(), stoppedAt);
}

} // namespace
} // namespace VJ
