/*
 * Checks two pure calculations behind the duel's screens, the width of the health bar and the
 * invented win record, without starting a match.
 */
#include "engine/core/Random.h"
#include "games/road_duel/screens/RQPreMatchBanner.h"
#include "games/road_duel/screens/RQTopBar.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

class ScreensTest : public EngineTest {};

TEST_F(ScreensTest, TheRedBarShowsTheOpponentsShareAndFillsOrEmptiesAtADeath) {
    struct Case {
        float player, enemy, width;
    };
    // The bar keeps 100 of its 1000 and shares out the other 900: 150 against 50 gives 100 + 900 *
    // 50 / 200 = 325. Half a point of health already counts as dead.
    for (const Case& c :
         {Case{100.f, 100.f, 100.f + 450.f}, Case{150.f, 50.f, 100.f + 225.f}, Case{0.f, 80.f, 1000.f},
          Case{0.5f, 80.f, 1000.f}, Case{-12.f, 80.f, 1000.f}, Case{80.f, 0.f, 0.f}, Case{80.f, 0.5f, 0.f}})
        EXPECT_FLOAT_EQ(RQTopBar::RedBarWidth(1000.f, c.player, c.enemy), c.width) << c.player << " vs " << c.enemy;
}

TEST_F(ScreensTest, TheOpponentsRecordIsMadeUpNearThePlayersOwn) {
    for (const auto& [count, least, most] : {std::tuple(2, 0, 6), std::tuple(0, 0, 4), std::tuple(20, 15, 24)}) {
        std::set<int> seen;
        // Repeated draws let both ends of the range turn up.
        for (int i = 0; i < 400; ++i)
            seen.insert(RQPreMatchBanner::MadeUpCount(count));
        EXPECT_EQ(*seen.begin(), least) << count;
        EXPECT_EQ(*seen.rbegin(), most) << count;
    }
}

} // namespace
} // namespace RQ
