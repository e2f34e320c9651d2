/*
 * Checks random picks, both weighted and uniform, and the exceptions thrown when a pick is
 * impossible. Random results are tested over many draws with wide margins, and the edges of the
 * weight ranges through ItemAt with fixed values.
 */
#include "framework/utils/ListExtensions.h"
#include "framework/utils/WeightedRandomSelector.h"

#include <gtest/gtest.h>

#include <set>

namespace Drune {
namespace {

TEST(ChanceTest, ItemsArePickedByWeight) {
    WeightedRandomSelector<char> selector({{'A', 1.f}, {'B', 0.f}, {'C', 3.f}, {'D', 0.f}});
    std::map<char, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[selector.GetRandomItem()];
    EXPECT_EQ(picks.size(), 2U);
    // A holds 1 of the total weight of 4, so about 1000 of 4000 picks. The standard deviation is
    // about 27, so 120 is more than four of them.
    EXPECT_NEAR(picks['A'], 1000, 120);
    EXPECT_EQ(selector.ItemAt(1.f), 'C');
    // The last entry, D, has no weight, so the fallback must be the last item that has some.
    EXPECT_EQ(selector.ItemAt(4.f), 'C') << "a draw that rounded up to the total";
}

TEST(ChanceTest, NothingToPickThrows) {
    const OrderedMap<int, float> weightless{{1, 0.f}};
    EXPECT_THROW(WeightedRandomSelector(weightless).GetRandomItem(), std::logic_error);
    EXPECT_THROW(ListExtensions::GetRandom(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(ListExtensions::GetNRandomItems(std::vector{1}, 2), std::invalid_argument);
}

TEST(ChanceTest, EveryOrderOfDistinctItemsComesUp) {
    std::set<std::vector<int>> draws;
    // With six equally likely orders, the chance that 200 draws miss one is about 1 in 10^15.
    for (int i = 0; i < 200; ++i)
        draws.insert(ListExtensions::GetNRandomItems(std::vector{1, 2, 3}, 2));
    EXPECT_EQ(draws, (std::set<std::vector<int>>{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}));
}

} // namespace

} // namespace Drune
