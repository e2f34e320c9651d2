/*
 * Draws random spawn positions between four points at heights 0, 1, 7 and 10 and judges them by
 * gaps, bounds and counts over many draws.
 */
#include "games/kitbag/units/QXSpawnSampler.h"
#include "support/EngineTest.h"

namespace Kitbag {
namespace {

class SpawnSamplerTest : public EngineTest {
protected:
    float Pick(bool isMelee) { return QXSpawnSampler::GetRandomSpawnPosition(isMelee, _min, _low, _high, _max).y; }
    static SceneObject& PointAt(float y) { return Scenes::Root().AddChild("Point", Up * y); }

    SceneObject& _min = PointAt(0.f);
    SceneObject& _low = PointAt(1.f);
    SceneObject& _high = PointAt(7.f);
    SceneObject& _max = PointAt(10.f);
};

TEST_F(SpawnSamplerTest, MeleeSoldiersWhoComeTogetherKeepAGapInTheMiddleBand) {
    for (int round = 0; round < 100; ++round) {
        const float first = Pick(true), second = Pick(true);
        ASSERT_GE(std::abs(first - second), 0.7f);
        // The middle band runs from 1 to 7, so its centre is 4 with 3 to either side.
        ASSERT_NEAR(second, 4.f, 3.f);
        RunSeconds(0.6f);
    }
}

TEST_F(SpawnSamplerTest, HalfOfTheRangedSoldiersTakeTheFirstBandHoweverShort) {
    int inFirstBand = 0, pastMelee = 0;
    for (int i = 0; i < 400; ++i) {
        const float y = Pick(false);
        inFirstBand += y <= 1.f;
        pastMelee += y > 7.f;
    }
    // A uniform draw over 0 to 10 would put about 40 of 400 here; an even chance gives 200 with a
    // standard deviation of 10.
    EXPECT_NEAR(inFirstBand, 200, 35);
    EXPECT_GT(pastMelee, 30);
}

TEST_F(SpawnSamplerTest, ABandOfNoLengthGivesItsPoint) {
    _high.SetPosition(_low.Position());
    EXPECT_EQ(Pick(true), 1.f);
}

} // namespace
} // namespace Kitbag
