/*
 * Drags and wheels over masked 400 by 400 views and checks where the content comes to rest and
 * which view or button gets the gesture. `Drag` leaves the finger down, so gliding and springing
 * back begin at `Release`.
 */
#include "UiTest.h"

namespace Engine {

using UiScroll = UiTest;

TEST_F(UiScroll, DraggingAcrossAButtonScrollsAndGlidesWithoutClicking) {
    Time::SetScale(0.f);
    ScrollView& view = AddScrollView(_screen, {400.f, 4400.f});
    // The content reaches 2200 above its centre and the view shows 1800 to 2200 of it, so an
    // offset of 2000 puts the button at the view's middle.
    Button& button = AddButton(view.Content, {0.f, 2000.f});
    Tap(Middle);
    Drag(Middle, {0.f, 150.f});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_NEAR(button.Object().Position().y, Middle.y + 150.f, 20.f);
    Release();
    RunFrames(300);
    EXPECT_EQ(_clicks, 1);
    EXPECT_GT(button.Object().Position().y, Middle.y + 400.f);
    EXPECT_EQ(view.Velocity(), Vec2(0.f));
}

TEST_F(UiScroll, PositionsSpringBackIntoRangeAndThenRest) {
    ScrollView& view = AddScrollView(_screen, {400.f, 1400.f});
    int changes = 0;
    view.OnValueChanged.Subscribe(nullptr, [&](Vec2) { ++changes; });
    Drag(Middle, {0.f, -300.f});
    EXPECT_GT(view.NormalizedPosition().y, 1.05f);
    // The range is 1400 - 400 = 1000, so a free drag of 300 would read 1.3; past the end the
    // content follows the finger less.
    EXPECT_LT(view.NormalizedPosition().y, 1.2f);
    Release();
    RunSeconds(1.f);
    EXPECT_NEAR(view.NormalizedPosition().y, 1.f, 1e-4f);

    view.SetVerticalNormalizedPosition(0.f);
    view.Content->SetSize({400.f, 100.f});
    RunSeconds(1.f);
    EXPECT_NEAR(view.Content->WorldRect().Max.y, Middle.y + 200.f, 0.1f) << "short content rests at the top";
    EXPECT_GT(std::exchange(changes, 0), 0);
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(UiScroll, TheWheelScrollsToTheEndAndNoFurther) {
    ScrollView& view = AddScrollView(_screen, {400.f, 1400.f});
    Input::QueuePointerMove(Middle);
    // Far more than the range of 1000 needs, yet the content must stop at its end within this one
    // frame, with no overshoot to spring back from.
    Input::QueueWheel({0.f, -50.f});
    RunFrames();
    EXPECT_NEAR(view.Content->WorldRect().Min.y, Middle.y - 200.f, 0.1f);
}

TEST_F(UiScroll, ADragGoesToTheViewThatScrollsInItsDirection) {
    ScrollView& page = AddScrollView(_screen, {400.f, 1400.f});
    ScrollView& shelf = AddScrollView(page.Content, {1400.f, 400.f});
    // The page shows 300 to 700 above its content's centre, so the shelf fills it and both drags
    // start on the shelf.
    shelf.GetRect().SetAnchoredPosition({0.f, 500.f});
    std::swap(shelf.IsHorizontal, shelf.IsVertical);
    Drag(Middle, {-100.f, 10.f});
    EXPECT_TRUE(shelf.IsDragging() && !page.IsDragging());
    Release();
    Drag(Middle, {10.f, 100.f});
    EXPECT_TRUE(page.IsDragging() && !shelf.IsDragging());
}

} // namespace Engine
