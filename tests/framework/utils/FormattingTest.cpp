/*
 * Checks what players read: shortened numbers, prices, scaled texts, countdowns and animated
 * counters, and also how a scroll view snaps to a child. The text helpers are plain calls checked
 * against tables of input and result. The counter and the snap run over frames, so those tests
 * advance the engine's time and then look at the label or the content.
 */
#include "engine/text/Label.h"
#include "framework/utils/ScrollViewExtensions.h"
#include "framework/utils/StringExtensions.h"
#include "framework/utils/TextCounterTweens.h"
#include "framework/utils/TimeExtensions.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

using FormattingTest = EngineTest;

TEST_F(FormattingTest, NumbersAndPrices) {
    // Values are rounded to two decimals after the unit is chosen, so 999,999 stays in thousands
    // as 1000K instead of becoming 1M. Negative numbers are not shortened, just grouped.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {999, "999"},       {1000, "1K"},        {1005, "1.01K"},
        {1234, "1.23K"},  {999'999, "1000K"}, {2'500'000, "2.5M"}, {2'147'483'647, "2.15B"},
        {-5000, "-5,000"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringExtensions::ToAbbreviatedString(number), text);
    EXPECT_EQ(StringExtensions::ToCustomPriceString(IAPInfo{"", "USD", 4.99}), "$4.99");
    // A currency without a symbol of its own here is shown by its code and a space. The factor
    // applies before formatting: 4.99 * 2 = 9.98.
    EXPECT_EQ(StringExtensions::ToCustomPriceString(IAPInfo{"", "CHF", 4.99}, 2.f), "CHF 9.98");
    EXPECT_EQ(StringExtensions::ToCustomPriceString(std::nullopt), "");
}

TEST_F(FormattingTest, TheFirstNumberOfATextIsScaled) {
    // A decimal comma is understood and kept in the result. "1.2.3" is not taken for a number, so
    // the text comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"Deal 10 damage", "Deal 30 damage"},
                                                         {"0,5 s", "1,5 s"},
                                                         {"-2", "6"},
                                                         {"1.2.3", "1.2.3"},
                                                         {"none", "none"},
                                                         {"1 à2", "3 "}};
    for (const auto& [text, scaled] : cases)
        EXPECT_EQ(StringExtensions::ScaleFloat(text, 3.f), scaled);
}

TEST_F(FormattingTest, Countdowns) {
    // 3725 seconds are 1 h 2 min 5 s; the brief form drops the hour. Exactly one day still counts
    // as hours, while 90,000 seconds, or 25 hours, are rounded up to two days. Negative time shows
    // as zero.
    const std::tuple<float, const char*, const char*> cases[] = {{59, "00:59", "0:00:59"},
                                                                 {3725, "02:05", "1:02:05"},
                                                                 {86'400, "00:00", "24:00:00"},
                                                                 {90'000, "2 DAYS", "2 DAYS"},
                                                                 {-5, "00:00", "0:00:00"}};
    for (const auto& [seconds, brief, full] : cases) {
        EXPECT_EQ(TimeExtensions::ToDottedTimerStringForSeconds(seconds), brief);
        // The TimeSpan overload gives the full form with hours, the float overload above the brief
        // one.
        EXPECT_EQ(TimeExtensions::ToDottedTimerStringForSeconds(TimeSpan::FromSeconds(seconds)), full);
    }
}

TEST_F(FormattingTest, ACounterStartsAtOnceEndsExactlyAndDiesWithItsLabel) {
    auto& label = NewObject().AddRect("Count").Add<Label>();
    TextCounterTweens::TweenCounter(label, 0, 3, 1.f, Ease::Linear);
    // No frame has run yet, so the starting text is written by the call itself.
    EXPECT_EQ(label.Text(), "0");
    RunSeconds(0.8f);
    // 0.8 of the way from 0 to 3 is 2.4, shown as a whole number.
    EXPECT_EQ(label.Text(), "2");
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold. The end value must
    // therefore come from the integer, not from the interpolation.
    TextCounterTweens::TweenCounter(label, 0, 16'777'217, 0.5f);
    RunSeconds(1.f);
    EXPECT_EQ(label.Text(), "16777217");

    const Tween orphan = TextCounterTweens::TweenCounter(label, 0, 9, 1.f);
    Destroy(label.Object());
    RunFrames(2);
    // Holding the handle does not keep the tween alive once its label is destroyed.
    EXPECT_FALSE(orphan.IsAlive());
}

TEST_F(FormattingTest, SnappingLinesAChildUpUnlessTheContentEnds) {
    RectTransform& view = NewObject().AddRect("View");
    RectTransform& content =
        view.AddRect("Content").SetAnchors(Anchor::Top, Anchor::Top).SetPivot(Anchor::Top).SetSize({100.f, 500.f});
    auto& scroller = view.Add<ScrollView>();
    scroller.Content = content;
    const auto childAt = [&](float y) { return &content.AddRect("Child").Place(Anchor::Top, {30.f, y}, {10.f, 10.f}); };

    ScrollViewExtensions::SnapTo(scroller, childAt(-200.f), {0.f, -20.f}, false);
    // The child at -200 asks for 200, and the offset takes off 20. The child's x of 30 has no
    // effect on the content.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0.f, 180.f));
    Time::SetScale(0.f);
    ScrollViewExtensions::SnapTo(scroller, childAt(-480.f), {0.f, 0.f}, true);
    RunSeconds(0.5f);
    // The child asks for 480, but the content stops at 400, where its last 100 units are in view.
    // The move finishes although the time scale is 0, so it runs on unscaled time.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0.f, 400.f));
}

} // namespace

} // namespace Drune
