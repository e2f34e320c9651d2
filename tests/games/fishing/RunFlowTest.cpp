/*
 * Follows a run of the level from the Play button through its waves to victory, defeat or the
 * menu. Waves end either by really killing the goblins or by calling the controller's FinishWave
 * directly, which lets a test choose an awkward moment. What is checked is the state a player
 * would notice: whether input is on, which panel is open and which wave is active. Results are
 * also collected from the level's finish event, so that a second or contradictory one would show.
 */
#include "LevelTest.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/tutorial/FTUEGame.h"
#include "games/fishing/upgrades/UpgradeCard.h"
#include "games/fishing/upgrades/UpgradeManager.h"

#include <gtest/gtest.h>

namespace _Fishing {
namespace {

class RunFlowTest : public LevelTest {
protected:
    /// Kills the wave's goblins as they come, until the spawner reports the wave's end.
    void ClearWave() {
        bool finished = false;
        GameManager::OnWaveFinished.Subscribe(nullptr, [&finished](bool) { finished = true; });
        ASSERT_TRUE(RunUntil(
            [&] {
                KillWave();
                return finished;
            },
            120.f));
        // The listener above writes to a local of this method, so it has to be gone before the
        // method returns.
        GameManager::OnWaveFinished.Clear();
        // The run controller's own listener went with the clear: put it back.
        GameManager::OnWaveFinished.Subscribe(&Run(), &GameManager::FinishWave);
    }
};

TEST_F(RunFlowTest, StartsWithTheStoredLevelAndInputOff) {
    // The index is stored before entering, because the level is chosen while the scene loads.
    Store::SetInt("SelectedLevelIndex", 1);
    // Switched on first, so that the later false can only come from the scene's start.
    GameManager::InputEnabled = true;
    Enter();
    EXPECT_EQ(Run().Level, &LevelConfig::At(1));
    EXPECT_FALSE(GameManager::InputEnabled);
    EXPECT_TRUE(PanelShown());
    PressPlay();
    EXPECT_TRUE(GameManager::InputEnabled);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Spawner().ActiveWaveIndex, 0);
}

TEST_F(RunFlowTest, AClearedWaveWaitsForTheHookBeforeTheUpgrades) {
    Enter();
    PressPlay();
    // Stands in for a cast in progress, without waiting for a real one to sink and return.
    TheHook().IsMoving = true;
    Run().FinishWave(false);
    RunFrames(3);
    EXPECT_FALSE(PanelShown());
    // Input stays on while the hook is out, since a hook with input off would never turn back and
    // the wave could not end.
    EXPECT_TRUE(GameManager::InputEnabled);
    TheHook().IsMoving = false;
    RunFrames(2);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(GameManager::InputEnabled);
    PressPlay();
    EXPECT_EQ(Spawner().ActiveWaveIndex, 1);
}

// Plays each wave of the level in turn. Victory is not open at the moment the last wave ends, only
// after the delay, but input is already off in between.
TEST_F(RunFlowTest, TheLastWaveOpensTheVictoryASecondLaterAndUnlocksTheNextLevel) {
    Enter();
    std::vector<bool> outcomes;
    GameManager::OnLevelFinished.Subscribe(nullptr, [&outcomes](bool success) { outcomes.push_back(success); });
    for (int wave = 0; wave < Run().Level->WaveCount(); ++wave) {
        PressPlay();
        ClearWave();
    }
    EXPECT_FALSE(GameManager::InputEnabled);
    EXPECT_FALSE(Run().VictoryUI->IsOpen());
    RunSeconds(1.1f);
    ASSERT_TRUE(Run().VictoryUI->IsOpen());
    EXPECT_EQ(Run().VictoryUI->Data().WavesCompleted, Run().Level->WaveCount());
    EXPECT_EQ(outcomes, std::vector{true});
    // The first level was played, index 0, so the next one, index 1, is now unlocked.
    EXPECT_EQ(GameManager::LastUnlockedLevelIndex(), 1);
}

// An axe in flight can clear the wave after the viking died: the defeat must stand, with no upgrades over it, no
// victory after it, and no new wave from a Play.
TEST_F(RunFlowTest, NothingFollowsTheVikingsDeath) {
    Enter();
    std::vector<bool> outcomes;
    GameManager::OnLevelFinished.Subscribe(nullptr, [&outcomes](bool success) { outcomes.push_back(success); });
    PressPlay();
    Viking().DebugDie();
    RunFrames();
    ASSERT_TRUE(Run().DefeatUI->IsOpen());
    // Both endings are reported after the death, an ordinary wave and the last one. The wait that
    // follows is longer than the victory's delay of one second, so a victory still on its way
    // would have opened.
    Run().FinishWave(false);
    Run().FinishWave(true);
    RunSeconds(1.5f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Run().VictoryUI->IsOpen());
    // Called directly because the panel with the button is hidden. The wave index must stay where
    // it was.
    Run().OnPlayButtonPressed();
    EXPECT_EQ(Spawner().ActiveWaveIndex, 0);
    EXPECT_FALSE(GameManager::InputEnabled);
    EXPECT_EQ(outcomes, std::vector{false});
    EXPECT_EQ(GameManager::LastUnlockedLevelIndex(), 0);
}

TEST_F(RunFlowTest, TheEndPanelsButtonReturnsToTheMenu) {
    Enter();
    PressPlay();
    Viking().DebugDie();
    RunFrames();
    // Time is stopped first to show that going back restores the normal scale instead of leaving
    // the menu frozen.
    Time::SetScale(0.f);
    Run().ReturnToMainMenu();
    RunFrames(2);
    EXPECT_EQ(Scenes::CurrentPath(), ScenePaths::MainMenu);
    EXPECT_EQ(Time::Scale(), 1.f);
}

} // namespace
} // namespace _Fishing
