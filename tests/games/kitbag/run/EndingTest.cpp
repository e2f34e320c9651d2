/*
 * Follows a run from its last blow to the payment: revive or decline, the end screen, and the
 * rewards that are owed until somebody pays them. The tests drive the revive manager and the end
 * screen directly, often twice or with a publisher answer set to arrive late, and then compare
 * currencies, the saved run and the current scene. A decline takes effect over the next frames, so
 * tests run some before they look at its results.
 */
#include "RunTest.h"
#include "games/kitbag/economy/PromisedRewards.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/run/QXSaveData.h"

namespace Kitbag {
namespace {

using EndingTest = RunTest;
using Publisher::Answer;
using Publisher::Answers;

TEST_F(EndingTest, AReviveEndsTheWaveOnceAndLeavesNoSquadsForTheReplay) {
    QXWaveData& wave = World().Waves[1];
    wave.InitialSpawnDelay = 0.f;
    // One enemy comes first and four more are 6 seconds behind. Five seconds into the replay only
    // the first may stand, so a squad left over from the interrupted wave would raise the count.
    wave.Squads = {{wave.Squads[0].Data, 1, 6.f}, {wave.Squads[0].Data, 4, 0.f}};
    EnterBattle();
    QXReviveManager::FreeRevivesCap = 1;
    ClearWaves(1);
    StartWave();
    RunSeconds(0.5f);
    QXCastle::OfBattle()->DieDebug();
    const int gold = QXCurrencyManager::Gold();

    Revive().TryAcceptRevive();
    // Only the first answer to the popup may count. A second one would show as another revive
    // used, a second wave reward or another logged win.
    Revive().TryAcceptRevive();
    Revive().DeclineRevive();
    AwaitPreparation();
    EXPECT_EQ(QXCurrencyManager::Gold(), gold + wave.GoldReward);
    EXPECT_EQ(QXSaveManager::ReadSavedRun()->FreeRevivesUsed, 1);
    // The wave that was cut short pays its gold, yet the index stays at 1, so the same wave is
    // played again.
    EXPECT_EQ(QXSaveManager::ReadSavedRun()->CurrentWaveIndex, 1);
    EXPECT_EQ(CountLogged("Won=true"), 1);
    EXPECT_FALSE(World().WasLostOnLastPlay());

    StartWave();
    RunSeconds(5.f);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(EndingTest, AnOfferThatAnswersAfterTheBattleIsGoneStillPays) {
    EnterBattle();
    LoseWave();
    Answers::Purchase = Answer::Late;
    Revive().AcceptReviveOffer();
    // Read now, because the revive manager goes away with the battle scene before the purchase is
    // answered.
    const int diamonds = Revive()._reviveOfferRewards.At(QXCurrencyType::Diamond);
    Revive().DeclineRevive();
    Game().ReturnToMainMenu();
    RunSeconds(9.f);
    EXPECT_EQ(QXCurrencyManager::Diamond(), diamonds);
    EXPECT_FALSE(Prefs::HasKey("SaveData"));
}

TEST_F(EndingTest, AVideoThatAnswersAfterTheDeclineRevivesNobody) {
    EnterBattle();
    LoseWave();
    Answers::Advert = Answer::Late;
    Revive().TryAcceptRevive();
    Revive().DeclineRevive();
    // Long enough for the late answer to arrive, which must neither heal the castle nor bring back
    // the saved run.
    RunSeconds(9.f);
    EXPECT_LE(QXCastle::OfBattle()->CurrentHealth(), 0.f);
    EXPECT_FALSE(Prefs::HasKey("SaveData"));
}

TEST_F(EndingTest, ADefeatPaysItsShareWithHalvesToEvenAndAtLeastOne) {
    MakeQuietWaves(2);
    // One of two waves is cleared, so the share is a half: 5 gives 2.5 and rounds to 2, 7 gives
    // 3.5 and rounds to 4, and 1 gives 0.5, which rounds to 0 and is raised to 1.
    World().EndRewards = {{QXCurrencyType::Diamond, 5}, {QXCurrencyType::Token, 7}, {QXCurrencyType::Token, 1}};
    EnterBattle();
    ClearWaves(1);
    LoseWave();
    Revive().DeclineRevive();
    RunFrames();
    // The video adds the full reward on top of the share, which is why the sums below are 2 + 5, 4
    // + 7 and 1 + 1.
    Game()._endUI->OnRewardsRVClicked();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentPath() == ScenePaths::MainMenu; }, 5.f));
    EXPECT_EQ(QXCurrencyManager::Diamond(), 2 + 5);
    EXPECT_EQ(QXCurrencyManager::UpgradeToken(), (4 + 7) + (1 + 1));
}

TEST_F(EndingTest, TheRewardsArePaidOnceWhateverIsPressedTwiceOrAnswersLate) {
    World().EndRewards = {{QXCurrencyType::Diamond, 20}};
    EnterBattle();
    Game().DebugWin();
    Answers::Advert = Answer::Late;
    Game()._endUI->OnRewardsRVClicked();
    Game()._endUI->OnRewardsContinueClicked();
    Game()._endUI->OnRewardsContinueClicked();
    RunSeconds(9.f);
    EXPECT_EQ(QXCurrencyManager::Diamond(), 20);
    EXPECT_EQ(Scenes::CurrentPath(), ScenePaths::Battle);
}

TEST_F(EndingTest, ARepeatedWorldUnlocksNoWeapons) {
    // With a LoopCount of 1, Continue leads to the main menu within two frames. In the test above
    // the battle scene is still current 9 seconds after it.
    World().LoopCount = 1;
    EnterBattle();
    Game().DebugWin();
    Game()._endUI->OnRewardsContinueClicked();
    RunFrames(2);
    EXPECT_EQ(Scenes::CurrentPath(), ScenePaths::MainMenu);
}

// One row of the test below: how the run ended, whether the end screen's button was pressed, and
// the diamonds owned afterwards in either case.
struct Ending {
    bool Victory;
    bool Claimed;
    int Diamonds;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << (ending.Victory ? "victory, " : "defeat, ") << (ending.Claimed ? "claimed" : "killed");
}

class PromisedEndingTest : public RunTest, public testing::WithParamInterface<Ending> {};

// A kill between the end of the run and the press that pays would otherwise lose the rewards for good: the world is
// already cleared and the saved run gone.
TEST_P(PromisedEndingTest, TheRewardsOfAnEndedRunArePaidOnceByTheScreenOrElseAtTheNextStart) {
    const auto [victory, claimed, diamonds] = GetParam();
    // A victory pays all 20. The defeat comes after one of ten waves and pays a tenth, 2.
    World().EndRewards = {{QXCurrencyType::Diamond, 20}};
    EnterBattle();
    ClearWaves(1);
    if (victory) {
        Game().DebugWin();
    } else {
        LoseWave();
        RunFrames();
        Revive().DeclineRevive();
    }
    RunFrames();
    EXPECT_FALSE(Prefs::HasKey("SaveData"));
    EXPECT_TRUE(PromisedRewards::IsOwed());

    if (claimed)
        Game()._endUI->OnRewardsContinueClicked();
    // Plays the part of the next start. After a claim the first call must already find nothing
    // owed, and after a kill it pays and the second call finds nothing.
    PromisedRewards::PayOwed();
    PromisedRewards::PayOwed();
    EXPECT_EQ(QXCurrencyManager::Diamond(), diamonds);
    EXPECT_FALSE(PromisedRewards::IsOwed());
}

INSTANTIATE_TEST_SUITE_P(, PromisedEndingTest,
                         testing::Values(Ending{true, true, 20}, Ending{true, false, 20}, Ending{false, true, 2},
                                         Ending{false, false, 2}),
                         [](const auto& row) {
                             return std::string(row.param.Victory ? "Victory" : "Defeat") +
                                    (row.param.Claimed ? "Claimed" : "Killed");
                         });

TEST_F(EndingTest, ARunThatCanStillBeRevivedCanStillBeResumed) {
    EnterBattle();
    ClearWaves(2);
    LoseWave();
    RunFrames();
    ASSERT_TRUE(Revive().RevivePopupWaitingResult());
    ASSERT_TRUE(QXSaveManager::ReadSavedRun());
    EXPECT_EQ(QXSaveManager::ReadSavedRun()->CurrentWaveIndex, 2);
    EXPECT_FALSE(World().WasLostOnLastPlay());
    EXPECT_FALSE(PromisedRewards::IsOwed());

    Revive().DeclineRevive();
    RunFrames();
    EXPECT_FALSE(Prefs::HasKey("SaveData"));
    EXPECT_TRUE(World().WasLostOnLastPlay());
}

} // namespace
} // namespace Kitbag
