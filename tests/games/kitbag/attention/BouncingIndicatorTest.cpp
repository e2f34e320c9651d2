/*
 * Checks that indicators added at different times hop together, and that hiding one returns it to
 * height zero.
 */
#include "games/kitbag/attention/QXBouncingIndicator.h"
#include "support/EngineTest.h"

namespace Kitbag {
namespace {

using BouncingIndicatorTest = EngineTest;

TEST_F(BouncingIndicatorTest, IndicatorsHopInStepAndComeDownWhenHidden) {
    RectTransform& early = NewObject().AddRect("Early");
    RectTransform& late = NewObject().AddRect("Late");
    early.Add<QXBouncingIndicator>();
    RunSeconds(1.f);
    late.Add<QXBouncingIndicator>();
    RunSeconds(3.f);
    // Compared in mid-hop, because two indicators at rest would agree without sharing a rhythm.
    ASSERT_TRUE(RunUntil([&] { return early.AnchoredPosition().y > 24.f; }, 2.f));
    EXPECT_NEAR(late.AnchoredPosition().y, early.AnchoredPosition().y, 3.f);
    late.SetActive(false);
    EXPECT_EQ(late.AnchoredPosition().y, 0.f);
}

} // namespace
} // namespace Kitbag
