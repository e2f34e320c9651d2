/*
 * Plays the opening of the battle tutorial: the fixture marks it as not completed before the
 * battle is entered, then continues past the how-to-play panel to the first hint.
 */
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "games/kitbag/BattleTest.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

class BattleTutorialTest : public BattleTest {
protected:
    BattleTutorialTest() { QXFTUEManager::SetCompleted(false); }

    static QXFTUEManager& Tutorial() { return *Scenes::Find<QXFTUEManager>(); }

    void ReachFirstHint() {
        EnterBattle();
        RunSeconds(2.f);
        Tutorial().HowToPlayContinueButton->Click();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return QXFTUEManager::Phase1; }, 2.f));
    }
};

TEST_F(BattleTutorialTest, BeginsAgainWithoutTheFlagsOfAnAbandonedRun) {
    // Set before the battle is entered, as if an earlier run had left them behind.
    QXFTUEManager::Phase5 = QXFTUEManager::Phase12 = true;
    ReachFirstHint();
    EXPECT_FALSE(QXFTUEManager::Phase5);
    EXPECT_FALSE(QXFTUEManager::Phase12);
}

TEST_F(BattleTutorialTest, TheLineStretchesAfterTheHandAndStartsOver) {
    ReachFirstHint();
    const LineRenderer& line = *Tutorial().Line;
    RunSeconds(1.9f);
    EXPECT_NEAR(line.GetPosition(1).y, 20.9f, 0.2f);
    EXPECT_GT(line.TextureScale, 0.95f);
    // This passes the end of a stretch: at 1.9 s the scale is near 1, at 2.05 s it is back at 0.5.
    RunSeconds(0.15f);
    EXPECT_NEAR(line.TextureScale, 0.5f, 0.01f);
}

} // namespace
} // namespace Kitbag
