/*
 * Walks through the normal course of a run: the start, the spawning of squads, the reward after
 * the last kill, and the measures taken when a wave ends. Deaths are raised as events or forced on
 * soldiers, so that each step can be checked in the very frame in which it happens.
 */
#include "RunTest.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/run/QXDifficultyManager.h"

namespace Kitbag {
namespace {

using WaveLoopTest = RunTest;

TEST_F(WaveLoopTest, AFreshRunReplacesTheGoldAndCountsAnAttempt) {
    QXCurrencyManager::SetGold(999);
    Prefs::SetInt("0-AttemptCount", 4);
    EnterBattle();
    EXPECT_EQ(QXCurrencyManager::Gold(), World().StartingGold);
    EXPECT_EQ(TextAt("Hud/GoldCounter/Value"), std::to_string(World().StartingGold));
    EXPECT_EQ(Prefs::GetInt("0-AttemptCount"), 5);
}

TEST_F(WaveLoopTest, SquadsOverlapAndOnlyTheLastEnemyPaysTheWave) {
    QXWaveData& wave = World().Waves[0];
    wave.InitialSpawnDelay = 0.25f;
    // Five enemies in two squads without a delay. The first two appear in the same frame, one from
    // each squad, and the others follow within 0.2 seconds.
    wave.Squads = {{wave.Squads[0].Data, 3, 0.f}, {wave.Squads[0].Data, 2, 0.f}};
    EnterBattle();
    StartWave();
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    EXPECT_EQ(Enemies().size(), 2u);
    RunSeconds(0.2f);

    const int gold = QXCurrencyManager::Gold();
    // A fallen player soldier must not count towards the progress of the wave.
    QXSoldier::OnSoldierDied.Raise(QXTeam::Player);
    // Enemies returns a copy, so the loop is not disturbed when the dying leave the list. The
    // progress is read before each kill and goes 0, 0.2, 0.4, 0.6, 0.8.
    for (int deaths = 0; const Ref<QXSoldier>& enemy : Enemies()) {
        EXPECT_FLOAT_EQ(Game().EnemyAIController->WaveProgress(), 1.f - float(5 - deaths++) / 5.f);
        EXPECT_EQ(QXCurrencyManager::Gold(), gold);
        enemy->SetTransition(QXSoldierState::Dead);
    }
    EXPECT_EQ(QXCurrencyManager::Gold(), gold + wave.GoldReward);
    RunFrames();
    EXPECT_EQ(TextAt("Hud/WaveText"), "WAVE 2/10");
}

TEST_F(WaveLoopTest, AShotInTheFrameOfTheLastKillCannotFellTheCastle) {
    EnterBattle();
    StartWave();
    QXSoldier::OnSoldierDied.Raise(QXTeam::Enemy);
    QXCastle::OfBattle()->DieDebug();
    EXPECT_FALSE(Revive().RevivePopupWaitingResult());
}

TEST_F(WaveLoopTest, EquipmentPaysAfterEveryWaveAndTheCountersCatchUp) {
    EnterBattle();
    QXDiamondPerWaveRarityStat::SetDiamondPerWaveBonusValue(25);
    ClearWaves(2);
    EXPECT_EQ(QXCurrencyManager::Diamond(), 50);
    EXPECT_EQ(TextAt("Hud/DiamondCounter/Value"), "50");
    // The best score is an index from zero, so two cleared waves give 1.
    EXPECT_EQ(World().BestScore(), 1);
}

TEST_F(WaveLoopTest, TheScoreFollowsWhereSoldiersDiedAndNeedsADeathToStopTheTimer) {
    EnterBattle();
    StartWave();
    RunSeconds(2.2f);
    QXDifficultyManager& difficulty = *Game().DifficultyManager;
    EXPECT_EQ(difficulty.OnWaveFinished(), 0.f);
    EXPECT_EQ(difficulty.WaveDuration(), 0);
    difficulty.AddDeathEntry(difficulty._leftBound->Position().x);
    EXPECT_EQ(difficulty.OnWaveFinished(), -10.f);
    // The 2.2 seconds are cut to whole ones, and count only once a death is entered.
    EXPECT_EQ(difficulty.WaveDuration(), 2);
    difficulty.AddDeathEntry(1000.f);
    EXPECT_EQ(difficulty.OnWaveFinished(), 10.f);
}

TEST_F(WaveLoopTest, LaterWorldsRepeatAllButTheFirst) {
    QXWorldSelectorUI::InitialWorldCount = 10;
    // After the first ten worlds a lap has nine, 1 to 9: index 18 ends the first such lap and 19
    // begins the next.
    for (const auto& [index, effective] : {std::pair{9, 9}, {10, 1}, {18, 9}, {19, 1}}) {
        QXGameManager::SetCurrentWorldIndex(index);
        EXPECT_EQ(QXGameManager::EffectiveCurrentWorldIndex(), effective) << index;
    }
}

} // namespace
} // namespace Kitbag
