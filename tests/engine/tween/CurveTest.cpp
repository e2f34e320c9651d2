/*
 * Checks the pure functions of time behind animation: keyed curves, easing formulas and color
 * gradients, both between their keys and outside them.
 */
#include "engine/tween/Curve.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Curve, WrapsBeforeItsFirstKeyAndAfterItsLast) {
    // The keys span times 1 to 3 and values 0 to 8. Looping takes 0.5 to 2.5, three quarters of
    // the way, hence 6; turning back takes 3.5 to 2.5 and 5.5 to 1.5.
    const std::tuple<Wrap, float, float> cases[] = {
        {Wrap::Clamp, 0.5f, 0.f}, {Wrap::Clamp, 1.5f, 2.f},    {Wrap::Clamp, 3.5f, 8.f},    {Wrap::Loop, 0.5f, 6.f},
        {Wrap::Loop, 3.5f, 2.f},  {Wrap::PingPong, 0.5f, 2.f}, {Wrap::PingPong, 3.5f, 6.f}, {Wrap::PingPong, 5.5f, 2.f},
    };
    for (const auto& [wrap, time, value] : cases)
        EXPECT_FLOAT_EQ(Curve({{1.f, 0.f}, {3.f, 8.f}}, wrap).Evaluate(time), value) << NameOf(wrap) << " " << time;
    EXPECT_EQ(Curve().Evaluate(1.f), 0.f);
    // A single key spans no time, so looping has no period to wrap by and the key's value holds
    // everywhere.
    EXPECT_EQ(Curve({Curve::Key{1.f, 4.f}}, Wrap::Loop).Evaluate(7.f), 4.f);
}

TEST(Curve, ASmoothOneMeetsItsKeysAndNeverOvershoots) {
    // A steep rise followed by a nearly flat stretch is where a smooth curve would easily swing
    // past its middle key.
    const Curve curve = Curve::Smooth({{0.f, 0.f}, {0.1f, 0.9f}, {1.f, 1.f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(curve.Evaluate(float(i) / 100.f), curve.Evaluate(float(i + 1) / 100.f)) << i;
}

TEST(Ease, FollowsTheStandardFormulas) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::OutSine, 0.38268f},      {Ease::InOutQuad, 0.125f},   {Ease::OutCubic, 0.57813f},
        {Ease::InQuart, 0.00391f},      {Ease::OutQuint, 0.7627f},   {Ease::InExpo, 0.00552f},
        {Ease::InOutCirc, 0.06699f},    {Ease::InBack, -0.06414f},   {Ease::OutBack, 0.81741f},
        {Ease::OutElastic, 0.91161f},   {Ease::OutBounce, 0.47266f}, {Ease::InOutBack, -0.09968f},
        {Ease::InOutElastic, 0.01197f},
    };
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4f) << NameOf(ease);
    // Compared exactly, for every ease, because a tween's end value depends on reaching 1 without
    // rounding.
    for (const Ease ease : ValuesOf<Ease>())
        EXPECT_EQ(std::pair(Eased(ease, 0.f), Eased(ease, 1.f)), std::pair(0.f, 1.f)) << NameOf(ease);
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondThem) {
    const Gradient gradient{{0.25f, Colors::Black}, {0.75f, Colors::White}};
    EXPECT_EQ(gradient.Evaluate(0.f), Colors::Black);
    EXPECT_EQ(gradient.Evaluate(0.5f), Colors::Grey);
    EXPECT_EQ(gradient.Evaluate(1.f), Colors::White);
}

} // namespace
} // namespace Engine
