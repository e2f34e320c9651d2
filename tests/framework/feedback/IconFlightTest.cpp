/*
 * Sends icons flying to a counter and checks their number, their timing, their callbacks and the
 * reuse of landed icons. The fixture ties the Gold type to the counter, and Play starts a flight
 * of that type. Tests then run time past the reported longest duration, after which no icon should
 * be in flight.
 */
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/UIParticle.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class IconFlightTest : public EngineTest {
protected:
    static std::vector<UIParticle*> Flying() { return Scenes::FindAll<UIParticle>(); }
    UIParticleData Play(const UIParticleOptions& options) {
        return _flights.PlayUIParticle(UIParticleType::Gold, options);
    }

    // Must be declared before _flights, whose initializer hands the counter over as the target.
    RectTransform& _counter =
        Canvas::AddOverlay(Scenes::Root(), "Hud").Object().AddRect("Counter").Place({-400.f, 800.f}, Vec2(100.f));
    UIParticleController& _flights = FeedbackTemplates::AddIconFlights(
        Scenes::Root(), {{UIParticleType::Gold, Sprite::White(), _counter, {20.f, 0.f}}});
};

TEST_F(IconFlightTest, AtMostTwentyIconsLandWithinTheReportedTimes) {
    int firsts = 0, hits = 0, ends = 0;
    const UIParticleData data = Play({.amount = 50,
                                      .firstParticleHit = [&] { ++firsts; },
                                      .particleHit = [&] { ++hits; },
                                      .onComplete = [&] { ++ends; }});
    // The reported amount is the number really launched, so a caller that shares a sum among the
    // icons has to divide by 20 here, not by 50.
    EXPECT_EQ(data.Amount, 20);
    EXPECT_FLOAT_EQ(data.MinDuration, 1.15f);
    EXPECT_FLOAT_EQ(data.MaxDuration, 1.55f);
    // Just short of the 1.15 s minimum nothing may have landed; at 1.55 s all 20 have.
    RunSeconds(1.13f);
    EXPECT_EQ(hits, 0);
    RunSeconds(0.42f);
    EXPECT_EQ(std::tuple(firsts, hits, ends), std::tuple(1, 20, 1));
    EXPECT_TRUE(Flying().empty());
}

TEST_F(IconFlightTest, AnIconGoesFromTheScreenPointToTheCounterAndIsReusedAsNew) {
    Play({.amount = 1, .scaleOverride = 0.5f, .particleParent = _flights, .screenPoint = Vec2(100.f, 200.f)});
    const Ref icon = Flying().at(0);
    EXPECT_EQ(Vec2(icon->Object().Position()), Vec2(100.f, 200.f));
    EXPECT_EQ(icon->Object().LocalScale(), Vec3(0.5f));
    RunSeconds(1.6f);
    // The icon is still alive after landing, so its last position can be read. The 20 in the
    // fixture's entry puts it 10 to the right of the counter here.
    EXPECT_EQ(icon->Object().Position(), _counter.Position() + Right * 10.f);

    Play({.amount = 1});
    // The same object flies again, and neither the earlier start point nor the half scale may
    // stick to it.
    EXPECT_EQ(Flying(), std::vector{icon.Get()});
    EXPECT_EQ(Vec2(icon->Object().Position()), Vec2(270.f, 480.f));
    EXPECT_EQ(icon->Object().LocalScale(), Vec3(1.f));
}

TEST_F(IconFlightTest, NothingCallsBackForNoIconsAnUnknownTypeOrADestroyedIcon) {
    const auto fail = [] { ADD_FAILURE(); };
    EXPECT_EQ(Play({.amount = 0, .onComplete = fail}).Amount, 0);
    EXPECT_EQ(_flights.PlayUIParticle(UIParticleType::Food, {.onComplete = fail}).Amount, 0);
    EXPECT_EQ(CountLogged("Food"), 1);
    Play({.amount = 1, .onComplete = fail});
    // A flight whose icon was destroyed never completes, so a caller can't count on onComplete.
    // Two seconds are well past the longest flight.
    Destroy(Flying().at(0)->Object());
    RunSeconds(2.f);
}

} // namespace
} // namespace Drune
