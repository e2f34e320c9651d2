/*
 * Checks the content the game ships with: worlds, enemies, skills and sounds. The first tests read
 * the loaded tables, and the later ones enter a stage and play it in simulated time to see whether
 * the tuning works out. Their numbers are statements about the content, so a change to the data
 * can call for a change here.
 */
#include "RunTest.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "games/gate_run/enemies/VJEnemyTable.h"
#include "games/gate_run/run/VJLevelConfig.h"
#include "games/gate_run/skills/VJSkillCard.h"
#include "games/gate_run/skills/VJSkillConfig.h"

namespace VJ {
namespace {

using ContentTest = RunTest;

TEST_F(ContentTest, ThreeWorldsOfTenStagesEachEndWithABoss) {
    const std::vector<VJLevelConfig>& worlds = VJLevelConfig::Worlds();
    ASSERT_EQ(worlds.size(), 3u);
    for (const VJLevelConfig& world : worlds) {
        EXPECT_EQ(world.StageCount(), 10) << world.WorldName;
        for (const VJEnemyConfig& stage : world.EnemyConfigs)
            EXPECT_TRUE(stage.Waves.size() >= 2 && stage.Waves.size() <= 4) << world.WorldName;
        // The boss may come in any wave and any squad of the last stage, not necessarily at its
        // very end.
        const auto hasBoss = [](const VJWaveData& wave) {
            return std::ranges::any_of(wave.Squads, [](const VJSquadData& squad) { return IsBoss(squad.Enemy); });
        };
        EXPECT_TRUE(std::ranges::any_of(world.EnemyConfigs.back().Waves, hasBoss)) << world.WorldName;
    }
}

// A set keeps every kind once, however many squads use it. A new kind of enemy has to appear in
// some stage and raise the 16 here, and a new boss the 4 as well.
TEST_F(ContentTest, EveryEnemyKindIsFoughtSomewhere) {
    std::set<VJEnemyType> fought;
    for (const VJLevelConfig& world : VJLevelConfig::Worlds())
        for (const VJEnemyConfig& stage : world.EnemyConfigs)
            for (const VJWaveData& wave : stage.Waves)
                for (const VJSquadData& squad : wave.Squads)
                    fought.insert(squad.Enemy);
    EXPECT_EQ(fought.size(), 16u);
    EXPECT_EQ(std::ranges::count_if(fought, IsBoss), 4);
    EXPECT_TRUE(VJEnemyTable::Get().Enemies.Find(VJEnemyType::SkeletonArcher)->IsRanged);
}

TEST_F(ContentTest, TheBombIsCheapAndThreeSkillsAreOpenFromTheStart) {
    const VJSkillTable& skills = VJSkillTable::Get();
    EXPECT_LE(skills.DefaultSkill.EnergyCost, 2);
    EXPECT_EQ(skills.AllSkills.size(), 7u);
    // The bomb is the default skill and is kept apart, so looking it up among the others finds
    // nothing.
    EXPECT_EQ(skills.Find(VJChestReward::CloseBomb), nullptr);
    // A StageToUnlock of -1 means open from the start. These three and the four that unlock after
    // stage 1 account for all seven skills.
    for (VJChestReward open : {VJChestReward::Shockwave, VJChestReward::PushHammer, VJChestReward::LightningBolt})
        EXPECT_EQ(skills.Find(open)->StageToUnlock, -1) << NameOf(open);
    EXPECT_EQ(
        std::ranges::count_if(skills.AllSkills, [](const VJSkillConfig& skill) { return skill.StageToUnlock > 1; }), 4);
}

TEST_F(ContentTest, TheRunsSoundsAreCleanAndComplete) {
    std::set<std::string> names;
    for (const AudioClip& clip : AudioClip::AllIn("gate_run/sounds/run")) {
        EXPECT_EQ(clip.FindFlaw(), std::nullopt) << clip.Path();
        names.insert(clip.Name());
    }
    // The sets must be equal, so a missing clip fails as well as one added to the folder without
    // being listed here.
    const std::set<std::string> played{"Walk", "AxeFly",    "PlayerHit", "EnemyHit", "Shockwave", "Gust",
                                       "Bomb", "Lightning", "Boomerang", "Fireball", "GateSelect"};
    EXPECT_EQ(names, played);
}

TEST_F(ContentTest, TheFirstStageIsWonWithoutHelp) {
    EnterStage();
    // No skill is cast, so the hero's own attacks must do. The wait ends when the gate is ready or
    // the stage has ended, and the check that follows rules out an end by the hero's death.
    ASSERT_TRUE(RunUntil([] { return Game().GateManager->MiddleGate()->IsReady || Game().HasStageEnded(); }, 120.f));
    EXPECT_FALSE(Hero().IsDead());
}

TEST_F(ContentTest, TheFirstEnemyAppearsAsTheEnergyReachesTwo) {
    EnterStage();
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 5.f));
    // The time runs from the loading of the scene, and the enemy may be at most a tenth of a
    // second off.
    EXPECT_NEAR(Scenes::SecondsSinceLoad(), 2.f, 0.1f);
    EXPECT_LT(Enemies().front()->Object().Position().x, 5.4f) << "on screen";
}

TEST_F(ContentTest, TheTutorialsBombHitsTheFirstEnemy) {
    EnterStage();
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 5.f));
    // With the hero's own attacks stopped, any damage to the enemy comes from the bomb.
    Hero().StopAttacking();
    VJEnemyBase& first = *Enemies().front();
    Game().SkillManager->_defaultSkillCard->CastSkill();
    RunSeconds(2.f);
    // Two seconds are time enough for the bomb to go off; a wound counts as well as a kill.
    EXPECT_TRUE(first.IsDead() || first.CurrentHealth < first.MaxHealth);
}

TEST_F(ContentTest, ThrowsLandEvenDuringBloodlust) {
    // The stage has to be written before EnterStage loads it. Its one golem gives the throws a
    // single large target.
    WriteWorlds(R"([{"Squads": [{"Enemy": "GolemBoss_1", "Duration": 100}]}])");
    EnterStage();
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 5.f));
    VJEnemyBase& golem = *Enemies().front();
    golem.Dispose();
    // Set before the attack sequence starts, so even the first pause is that of bloodlust.
    VJSkillConstants::BloodlustActive = true;
    Hero().StartAttackSequence();
    RunSeconds(2.f);
    // At least six plain hits must have landed within the two seconds. More are welcome, so this
    // is a bound and not an exact value.
    EXPECT_LE(golem.CurrentHealth, golem.MaxHealth - 6.f * VJSkillConstants::PlayerAttack());
}

} // namespace
} // namespace VJ
