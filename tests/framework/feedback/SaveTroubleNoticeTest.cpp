/*
 * Checks that the notice appears when a change cannot be saved, fades by itself and does not come
 * a second time. The store is made to fail by closing it and letting a second lock hold its data
 * folder while it opens again. Releasing that lock lets the store recover on its own.
 */
#include "framework/feedback/SaveTroubleNotice.h"

#include "engine/core/Time.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class SaveTroubleNoticeTest : public EngineTest {
protected:
    SaveTroubleNoticeTest() {
        screen.SetActive(false);
        notice._notice = screen.AddRect("Notice").Add<CanvasGroup>();
        screen.SetActive(true);
    }

    bool IsShown() const { return notice._notice->Object().IsActive(); }

    // Switched off in the initializer, so that the notice added next does not wake before the
    // constructor has set its _notice.
    SceneObject& screen = WithoutWaking(Canvas::AddOverlay(Scenes::Root(), "Screen").Object());
    SaveTroubleNotice& notice = screen.Add<SaveTroubleNotice>();

private:
    static SceneObject& WithoutWaking(SceneObject& object) {
        object.SetActive(false);
        return object;
    }
};

TEST_F(SaveTroubleNoticeTest, ComesOnceWhenChangesCannotBeSavedAndGoesWhileTheClockStandsStill) {
    Store::SetInt("Gold", 1);
    RunSeconds(1.f);
    EXPECT_FALSE(IsShown());

    Store::Close();
    // Closing the store comes first, so that the folder is free for this lock to take.
    std::optional<FolderLock> otherCopy(_host.DataFolder());
    Store::Open(_host.DataFolder());
    RunFrames();
    EXPECT_FALSE(IsShown()) << "nothing was lost yet";
    // From here on the notice has to fade in and out on real time.
    Time::SetScale(0.f);
    Store::SetInt("Gold", 2);
    RunFrames(2);
    EXPECT_TRUE(IsShown());
    RunSeconds(notice._fadeSeconds + 0.1f);
    EXPECT_EQ(notice._notice->Alpha(), 1.f);
    EXPECT_FALSE(notice._notice->BlocksPresses());

    RunSeconds(notice._fadeSeconds + notice._showSeconds);
    EXPECT_FALSE(IsShown());
    otherCopy.reset();
    RunSeconds(1.5f);
    EXPECT_EQ(Store::Trouble(), "");
    Store::Close();
    otherCopy.emplace(_host.DataFolder());
    Store::Open(_host.DataFolder());
    Store::SetInt("Gold", 3);
    RunFrames(2);
    // Proves that saving really fails again; otherwise the hidden notice below would show nothing.
    EXPECT_FALSE(Store::Trouble().empty());
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace Drune
