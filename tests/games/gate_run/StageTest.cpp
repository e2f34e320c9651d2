/*
 * Plays whole stages from the first wave to the gates or the end of the world, and checks what is
 * kept, reset or counted on the way. Tests write their worlds and set the static run state first
 * and only then call EnterStage, because the stage is built from both. ClearStage then kills the
 * waves, and PickMiddleGate carries the run into the next stage. GateChoiceTest uses a longer
 * world and draws gates repeatedly without playing the waves.
 */
#include "RunTest.h"

#include "engine/store/Store.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/gates/VJGate.h"

namespace VJ {
namespace {

using C = VJSkillConstants;

class StageTest : public RunTest {
protected:
    StageTest() { WriteWorlds(); }

    /// Kills every wave of the stage as it comes, up to the gates.
    void ClearStage() {
        // A failed assertion here returns only from this helper, and the test body goes on after
        // it.
        ASSERT_TRUE(RunUntil(
            [&] {
                // Killing inside the condition catches each wave as it appears, since the next one
                // is not there yet when the first dies.
                KillAll();
                // The last stage of a world ends without offering gates, so either outcome must
                // stop the wait.
                return Game().GateManager->MiddleGate()->IsReady || Game().HasStageEnded();
            },
            30.f));
    }

    static std::vector<VJGateType> OfferedGates() {
        std::vector<VJGateType> types;
        for (const Ref<VJGate>& gate : Game().GateManager->_gates)
            if (gate->Object().IsActiveSelf())
                types.push_back(gate->GateType());
        return types;
    }

    void PickMiddleGate() {
        Game().GateManager->MiddleGate()->Pick();
        // The stage index rises some time after the pick. The condition only means something when
        // the run began at stage 0, and the frames after it let the next scene load and start.
        ASSERT_TRUE(RunUntil([] { return VJGameManager::StageIndex > 0; }, 10.f));
        RunFrames(3);
    }
};

TEST_F(StageTest, AGatePickedAfterTheLastWaveLeadsIntoTheNextStage) {
    EnterStage();
    ClearStage();
    EXPECT_EQ(OfferedGates().size(), 1u) << "before a world's last stage only the boss gate stands";
    EXPECT_EQ(Game().GateManager->MiddleGate()->GateType(), VJGateType::Boss);
    EXPECT_FALSE(Game().GateManager->_gates[0]->Object().IsActive());
    PickMiddleGate();
    EXPECT_EQ(VJGameManager::StageIndex, 1);
    EXPECT_TRUE(VJGameManager::_finalStage);
    EXPECT_EQ(VJGameManager::MaxReachedStage(), 1);
    EXPECT_EQ(VJGateManager::LastGateType, VJGateType::Boss);
}

TEST_F(StageTest, WinningTheWorldAdvancesItAndResetsWhatGoldBought) {
    Store::SetInt("WorldIndex", 2);
    // Index 1 is the last of the two stages. The flag is set by hand because no boss gate was
    // picked to set it.
    VJGameManager::StageIndex = 1;
    VJGameManager::_finalStage = true;
    C::SetPlayerHealthLevel(3);
    C::SetPlayerArmorLevel(2);
    C::SetPlayerAttackLevel(4);
    VJSkillManager::SetSkillBaseLevel(VJChestReward::CloseBomb, 2);
    VJSkillManager::SetSkillBaseLevel(VJChestReward::Freeze, 2);
    Store::SetInt("EnergyGenerationLevel", 3);
    Store::SetInt("MaxReachedStage", 11);
    VJCurrencyManager::SetGold(400);
    VJCurrencyManager::SetDiamond(30);
    EnterStage();
    ClearStage();

    EXPECT_TRUE(Game().HasStageEnded());
    EXPECT_EQ(VJGameManager::WorldIndex(), 3);
    EXPECT_EQ(VJGameManager::StageIndex, 0);
    // One sum covers three levels, which were 3, 2 and 4.
    EXPECT_EQ(C::PlayerHealthLevel() + C::PlayerArmorLevel() + C::PlayerAttackLevel(), 0);
    EXPECT_EQ(VJSkillManager::GetSkillBaseLevel(VJChestReward::CloseBomb), 0);
    EXPECT_EQ(Store::GetInt("EnergyGenerationLevel"), 0);
    // The 400 are gone; only the rest of the last kills' gold may still be landing.
    EXPECT_LT(VJCurrencyManager::Gold(), 400);
    // The bomb's level goes with the gold, but the level of Freeze, the diamonds and the stage
    // record of 11 outlast the world.
    EXPECT_EQ(VJSkillManager::GetSkillBaseLevel(VJChestReward::Freeze), 2);
    EXPECT_EQ(VJCurrencyManager::Diamond(), 30);
    EXPECT_EQ(VJGameManager::MaxReachedStage(), 11);
}

TEST_F(StageTest, AnArrowAfterTheLastKillNeitherKillsNorCountsADeath) {
    VJGameManager::StageIndex = 1;
    VJGameManager::_finalStage = true;
    EnterStage();
    ClearStage();
    ASSERT_TRUE(Game().HasStageEnded());
    // This hit would kill at any health the hero can have here, so he survives only because the
    // stage has ended.
    Hero().TakeDamage(1e6f);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_EQ(VJPlayer::DeathCount(), 0);
}

TEST_F(StageTest, AHeroKilledAsTheWaveEndsLosesTheStage) {
    VJGameManager::StageIndex = 1;
    VJGameManager::_finalStage = true;
    EnterStage();
    // Without a wave on the field the loop below would kill nobody.
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 5.f));
    // The last kill and a late arrow in one frame, before the stage routine hears of either.
    for (const Ref<VJEnemyBase>& enemy : Enemies())
        enemy->TakeDamage(1e6f, true, 0.f, false);
    // No frame has run since the kills. KillAll would not do here, as it ends by running frames
    // and the stage could be won first.
    Hero().Die();
    RunSeconds(3.f);
    // A win would have moved the world on to 2.
    EXPECT_EQ(VJGameManager::WorldIndex(), 1);
    EXPECT_EQ(VJPlayer::DeathCount(), 1);
}

TEST_F(StageTest, TheGlobalStageCountsEveryWorldWithTheFirstWorldsStages) {
    Store::SetInt("WorldIndex", 4);
    EnterStage();
    EXPECT_EQ(VJGameManager::LevelConfigIndex(), 0);
    EXPECT_EQ(Game().LevelConfig().WorldName, "W01");
    VJGameManager::StageIndex = 1;
    // Three earlier worlds of two stages each, plus index 1 in this one, make 7.
    EXPECT_EQ(Game().GlobalStage(), 1 + 3 * 2);
}

TEST_F(StageTest, ReloadStartsANewRunFromTheMenu) {
    EnterStage();
    C::PlayerBonusAttack = 5.f;
    Game().SkillManager->AcquireSkill(*VJSkillTable::Get().Find(VJChestReward::Freeze));
    VJGateManager::LastGateType = VJGateType::Coin;
    VJGameManager::GoldCollectedInRun = 12;
    Game().Reload();
    RunFrames(2);
    // With the flag down the scene comes up in its menu and no stage starts.
    EXPECT_FALSE(VJGameManager::HasRunStarted);
    EXPECT_EQ(VJGateManager::LastGateType, VJGateType::None);
    EXPECT_EQ(VJGameManager::GoldCollectedInRun, 0);
    EXPECT_EQ(VJSkillManager::PlayerSkills->Count(), 0);
    EXPECT_FLOAT_EQ(C::PlayerBonusAttack, 0.f);
}

class GateChoiceTest : public RunTest {
protected:
    GateChoiceTest() {
        // Four stages, so that the first stage's end offers three gates.
        const std::string stage = R"({"Waves": [{"Squads": [{"Enemy": "Skeleton"}]}]})";
        // The one stage text fills all four places; doubled braces come out as single ones.
        const std::string world = fmt::format(R"({{"WorldName": "W", "EnemyConfigs": [{0}, {0}, {0}, {0}]}})", stage);
        WriteContent("gate_run/tables/worlds/01.json", world);
        EnterStage();
    }

    std::vector<VJGateType> Draw() {
        // Each Init draws anew, so a test can sample many offers in one scene. Unlike
        // OfferedGates, the result includes gates that are switched off.
        Game().GateManager->Init();
        std::vector<VJGateType> types;
        for (const Ref<VJGate>& gate : Game().GateManager->_gates)
            types.push_back(gate->GateType());
        return types;
    }
};

TEST_F(GateChoiceTest, ThreeDistinctGatesNeverRepeatTheLastPick) {
    for (VJGateType last : {VJGateType::None, VJGateType::Coin, VJGateType::Skill}) {
        VJGateManager::LastGateType = last;
        // The draw is random, and a single one could satisfy the checks by luck.
        for (int draw = 0; draw < 30; ++draw) {
            std::vector<VJGateType> types = Draw();
            EXPECT_EQ(std::ranges::count(types, last), 0);
            // Equal types must be neighbours for adjacent_find to see them.
            std::ranges::sort(types);
            EXPECT_EQ(std::ranges::adjacent_find(types), types.end());
            for (VJGateType type : types)
                EXPECT_NE(type, VJGateType::Boss);
        }
    }
}

TEST_F(GateChoiceTest, ABossGateStandsAloneBeforeTheLastStageAndTapsOnlyCountWhenArmed) {
    // Of the indices 0 to 3 this is the last but one, where the boss gate is due.
    VJGameManager::StageIndex = 2;
    EXPECT_EQ(Draw()[1], VJGateType::Boss);
    VJGate& gate = *Game().GateManager->MiddleGate();
    gate.Pick();
    // Before ActivateGates a pick is ignored, so an early tap cannot choose a gate.
    EXPECT_FALSE(VJGateManager::AnyGatePicked);
    Game().GateManager->ActivateGates();
    gate.Pick();
    EXPECT_TRUE(VJGateManager::AnyGatePicked);
    EXPECT_EQ(Game().GateManager->PickedGate.Get(), &gate);
}

} // namespace
} // namespace VJ
