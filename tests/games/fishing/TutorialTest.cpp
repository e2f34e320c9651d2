/*
 * Walks the first steps of the tutorial, which freezes time and takes input away while an overlay
 * waits for a tap. Tests call the lesson's tap handlers directly and then watch the overlays, the
 * time scale and the input switch. Pressing Play starts the lesson, unless the level was entered
 * with it marked as finished.
 */
#include "LevelTest.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "games/fishing/tutorial/FTUEGame.h"

#include <gtest/gtest.h>

namespace _Fishing {
namespace {

class TutorialTest : public LevelTest {
protected:
    static FTUEGame& Lesson() { return *Scenes::Find<FTUEGame>(); }
    // An overlay that is missing counts as hidden.
    static bool Shown(const Ref<SceneObject>& overlay) { return overlay && overlay->IsActive(); }
};

TEST_F(TutorialTest, AFinishedLessonLeavesTheGameAlone) {
    Enter(false);
    PressPlay();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_TRUE(GameManager::InputEnabled);
    EXPECT_FALSE(Shown(Lesson().TapToReleaseUI));
}

TEST_F(TutorialTest, TheBlindCastCatchesNothingOnTheWayDown) {
    Enter(true);
    PressPlay();
    RunFrames(2);
    ASSERT_TRUE(Shown(Lesson().TapToReleaseUI));
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(GameManager::InputEnabled);
    Lesson().OnTapToReleaseTap();
    // Time must run again after the tap, or the hook would never sink far enough for the next
    // overlay.
    ASSERT_TRUE(RunUntil([] { return Shown(Lesson().SwipeToMoveUI); }, 20.f));
    EXPECT_EQ(TheHook().FishCaught, 0);
    EXPECT_FALSE(TheHook()._collider->IsEnabled());
    // The overlay waits for 85 % of the depth: with a maximum of 10 that would be -8.5. Until then
    // the hook's collider is off, which is why nothing is caught.
    EXPECT_LE(TheHook().Object().Position().y, -0.85f * TheHook().MaxDepthValue());
    Lesson().OnSwipeToMoveTap();
    RunFrames(2);
    EXPECT_TRUE(TheHook()._collider->IsEnabled());
    EXPECT_TRUE(GameManager::InputEnabled);
    // The lesson has further steps, so it must not be stored as finished yet.
    EXPECT_FALSE(Store::HasKey("FTUEGameCompleted"));
}

// The viking can die while the lesson holds the game frozen under an overlay: the defeat must not stay frozen, nor
// get its input back from a later step.
TEST_F(TutorialTest, ALevelThatEndsMidLessonEndsTheLesson) {
    Enter(true);
    PressPlay();
    RunFrames(2);
    ASSERT_TRUE(Shown(Lesson().TapToReleaseUI));
    Viking().DebugDie();
    RunFrames(2);
    EXPECT_TRUE(Run().DefeatUI->IsOpen());
    EXPECT_EQ(Store::GetInt("FTUEGameCompleted"), 1);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(Shown(Lesson().TapToReleaseUI));
    // A tap that arrives after the lesson has ended must not start a cast or bring up the next
    // overlay.
    Lesson().OnTapToReleaseTap();
    RunSeconds(5.f);
    EXPECT_FALSE(GameManager::InputEnabled);
    EXPECT_FALSE(TheHook().IsMoving);
    EXPECT_FALSE(Shown(Lesson().SwipeToMoveUI));
}

} // namespace
} // namespace _Fishing
