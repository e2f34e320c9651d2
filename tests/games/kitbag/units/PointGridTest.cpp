/*
 * Compares the grid's searches with a plain walk over the same points, including the order of the
 * results. Fixed seeds give the same points and searches on each run.
 */
#include "games/kitbag/units/PointGrid.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kitbag {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The reference for the grid, edge cases included. A NaN makes the comparison false, so nothing is
// found; a radius of -3 is squared and finds what 3 finds; the edge itself counts. Results come in
// rising order of index.
std::vector<PointGrid::Index> WalkOverAll(const std::vector<Vec2>& points, Vec2 center, float radius) {
    std::vector<PointGrid::Index> found;
    for (PointGrid::Index i = 0; i < points.size(); ++i) {
        const float x = points[i].x - center.x, y = points[i].y - center.y;
        if (x * x + y * y <= radius * radius)
            found.push_back(i);
    }
    return found;
}

/// A crowd with twins, points on cell edges, a far straggler and points that are not finite.
std::vector<Vec2> Cloud() {
    RandomGenerator random(7);
    std::vector<Vec2> points;
    for (int i = 0; i < 400; ++i)
        points.emplace_back(random.Range(-20.f, 20.f), random.Range(30.f, 50.f));
    // The twins get indices 400 and 401. A search of radius 2 about them must also find (2, 40),
    // exactly on its edge, as 4 <= 4.
    points.insert(points.end(), {{0, 40}, {0, 40}, {2, 40}, {4, 42}, {1e6f, -1e6f}, {NaN, 0}, {Infinity, 40}});
    return points;
}

TEST(PointGridTest, FindsWhatAWalkOverAllPointsFindsInTheSameOrder) {
    const std::vector<Vec2> points = Cloud();
    PointGrid grid(2.f);
    grid.Build(points);
    RandomGenerator random(11);
    std::vector<std::pair<Vec2, float>> searches{
        {{0, 40}, 2.f},  {{0, 40}, 0.f},      {{2, 40}, 2.f},   {{-30, 0}, 45.f},     {{0, 40}, -3.f},
        {{0, 40}, 1e7f}, {{0, 40}, Infinity}, {{NaN, 40}, 5.f}, {{1e6f, -1e6f}, 1.f}, {{0, 40}, NaN}};
    // Centers reach 5 units beyond the crowd on each side, so some searches cover little or
    // nothing.
    for (int i = 0; i < 200; ++i)
        searches.push_back({{random.Range(-25.f, 25.f), random.Range(25.f, 55.f)}, random.Range(0.f, 6.f)});
    for (const auto& [center, radius] : searches)
        EXPECT_EQ(grid.Within(center, radius), WalkOverAll(points, center, radius))
            << "about " << center.x << ", " << center.y << " within " << radius;
}

TEST(PointGridTest, AGridOfNoPointsFindsNothing) {
    PointGrid grid(2.f);
    // Searching before the first Build is allowed and finds nothing.
    EXPECT_TRUE(grid.Within({0, 0}, 10.f).empty());
    grid.Build({});
    EXPECT_TRUE(grid.Within({0, 0}, Infinity).empty());
}

} // namespace
} // namespace Kitbag
