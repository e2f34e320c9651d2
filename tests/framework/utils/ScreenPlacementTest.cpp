/*
 * Checks what is placed on or over the screen: named canvases and their cover, an element tied to
 * a world point, held scroll content and a centred grid. The placement components correct their
 * target while frames run, so those tests change an input, run frames and read the rectangle.
 * Canvases instead come straight from RuntimeCanvasManager, which keeps them by name.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "framework/utils/ClampedScrollView.h"
#include "framework/utils/GridCenteringHelper.h"
#include "framework/utils/RuntimeCanvasManager.h"
#include "framework/utils/WorldSpacePositioner.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class ScreenPlacementTest : public EngineTest {
protected:
    Canvas& _canvas = Canvas::AddOverlay(Scenes::Root(), "Canvas");
    RectTransform& _rect = _canvas.Object().AddRect("Element");
};

TEST_F(ScreenPlacementTest, CanvasesAreKeptByName) {
    RuntimeCanvasManager& manager = *RuntimeCanvasManager::Instance();
    // Get creates the canvas when the name is new; Create, below, refuses a name in use, logs an
    // error and returns null.
    const Ref first = manager.Get("Popups");
    EXPECT_FLOAT_EQ(first->GetRect().Size().y, 2000.f);
    EXPECT_EQ(manager.Create("Popups", 3), nullptr);
    EXPECT_TRUE(TakeError("A runtime canvas with the given name (Popups) already exists!"));
    // The order is used just when a canvas is made, so the existing one keeps its 10.
    EXPECT_EQ(manager.Get("Popups", 4).SortingOrder, 10);
    manager.Remove("Unknown");
    manager.Remove("Popups");
    // The name is free at once, so Get makes a new canvas with order 4 while the old one lives
    // until the frame ends.
    EXPECT_EQ(manager.Get("Popups", 4).SortingOrder, 4);
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(ScreenPlacementTest, TheCoverFadesInRealTimeAndTakesPressesOnlyWhileShown) {
    RuntimeCanvas& canvas = *RuntimeCanvasManager::Instance()->Get("Popups").Object().Get<RuntimeCanvas>();
    int calls = 0;
    // With game time stopped, the fade can advance on real time alone.
    Time::SetScale(0.f);
    const auto count = [&] { ++calls; };
    canvas.StartRoutine(canvas.CoverFadeRoutine(true, count, true, true));
    RunSeconds(0.1f);
    // After 0.1 s the cover has two fifths of its final 0.8.
    EXPECT_NEAR(canvas.CoverBG().Alpha(), 0.32f, 1e-3f);
    RunSeconds(0.2f);
    EXPECT_EQ(canvas.CoverBG().Alpha(), 0.8f);
    EXPECT_TRUE(Ui::ElementAt(Vec2(1.f)));
    canvas.StartRoutine(canvas.CoverFadeRoutine(false, count, false, false));
    // No frame has run since the routine started, so with its last two flags off it finishes
    // inside StartRoutine, callback included.
    EXPECT_EQ(canvas.CoverBG().Alpha(), 0.f);
    EXPECT_FALSE(Ui::ElementAt(Vec2(1.f)));
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenPlacementTest, AnElementStaysOverItsWorldPoint) {
    WorldSpacePositioner& positioner = _rect.SetAnchors(Vec2(0.f), Vec2(0.f)).Add<WorldSpacePositioner>();
    positioner.rect = _rect;
    positioner.ParentCanvas = _canvas;
    positioner.position = Right;
    positioner.screenSpaceOffset = Right * 10.f;
    RunFrames();
    // Without a camera there is nothing to project with, and the element stays where it was.
    EXPECT_EQ(_rect.AnchoredPosition(), Vec2(0.f));
    NewObject().Add<Camera>();
    RunFrames();
    EXPECT_EQ(Vec2(_rect.Position()), Vec2(270.f + 20.f + 5.f, 480.f + 40.f));
}

TEST_F(ScreenPlacementTest, ScrolledContentIsHeldBetweenItsLimits) {
    ClampedScrollView& view = _rect.Add<ClampedScrollView>();
    view.Content = _rect.AddRect("Content").SetSize({100.f, 2000.f});
    view.MinClampPosition = -50.f;
    view.MaxClampPosition = 200.f;
    // One value above the range, one below and one inside, which must pass unchanged.
    for (const auto& [y, held] : {std::pair(300.f, 200.f), {-300.f, -50.f}, {20.f, 20.f}}) {
        view.Content->SetAnchoredPosition({0.f, y});
        RunFrames();
        EXPECT_EQ(view.Content->AnchoredPosition().y, held);
    }
}

TEST_F(ScreenPlacementTest, AGridIsCentredWheneverItsWidthChanges) {
    GridCenteringHelper& helper = _rect.Add<GridCenteringHelper>();
    helper._grid = _rect.Add<GridLayout>();
    helper._rectTransform = _rect;
    // The paddings fit a grid 826 wide: (1080 - 826) / 2 = 127. Halves round to even, so 827 gives
    // 0.5 and then 0, while 829 gives 1.5 and then 2. A width of 500 would give -163 and is held
    // at 0.
    for (const auto& [width, padding] : {std::pair(1080.f, 127.f), {827.f, 0.f}, {829.f, 2.f}, {500.f, 0.f}}) {
        _rect.SetSize({width, 100.f});
        RunFrames();
        EXPECT_EQ(helper._grid->Padding(), (Insets{.Left = padding, .Right = padding})) << width;
    }
}

} // namespace
} // namespace Drune
