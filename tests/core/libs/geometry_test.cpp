/*
 * Checks the plane geometry helpers with small figures whose results can be worked out by hand.
 * Only the last test needs an engine, because its line is drawn across a real screen size.
 */
#include "core/libs/geometry.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

TEST(Geometry, APointOnTheLineIsToItsRight) {
    // The cross product of the line with the point decides: 10 * 1 = 10 is left, while 0 and -10
    // are right.
    EXPECT_EQ(findSide({0, 0}, {10, 0}, {5, 1}), Side::Left);
    EXPECT_EQ(findSide({0, 0}, {10, 0}, {5, 0}), Side::Right);
    EXPECT_EQ(findSide({0, 0}, {10, 0}, {5, -1}), Side::Right);
}

TEST(Geometry, SegmentsCrossOnlyWithinTheirEnds) {
    EXPECT_EQ(crossPointBetweenSegments({0, 0}, {20, 20}, {0, 10}, {10, 0}), Vec2(5, 5));
    EXPECT_FALSE(crossPointBetweenSegments({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    // The lines would meet at (5, 5), but one segment ends at (4, 4). The next check swaps the
    // two, so the ends of both are tested.
    EXPECT_FALSE(crossPointBetweenSegments({0, 0}, {4, 4}, {0, 10}, {10, 0}));
    EXPECT_FALSE(crossPointBetweenSegments({0, 10}, {10, 0}, {0, 0}, {4, 4}));
    // These do cross, at (5, 0), but so flatly that they count as parallel.
    EXPECT_FALSE(crossPointBetweenSegments({0, 0}, {10, 0}, {0, -0.0001}, {10, 0.0001}));
}

TEST(Geometry, NormalizingCentresAndThenScales) {
    Outline square{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    // The centre is (15, 15), so the first corner becomes (-5, -5) and then (-10, -10).
    normalizePolygon(square, 2);
    EXPECT_EQ(square, (Outline{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
}

TEST(Geometry, SimplifyingTakesPointsAtAnEvenStride) {
    Outline points;
    for (int i = 1; i <= 10; ++i)
        points.emplace_back(i, 0);
    // Ten points for three give a stride of 3: the first, fourth and seventh. The tenth also fits
    // the stride but would exceed the count.
    EXPECT_EQ(simplifyPolygon(points, 3), (Outline{{1, 0}, {4, 0}, {7, 0}}));
    EXPECT_EQ(simplifyPolygon(points, 20), points);
    EXPECT_TRUE(simplifyPolygon({}, 8).empty());
}

TEST(Geometry, ADebuggingLineCrossesTheWholeScreenAlsoWhenUpright) {
    Engine engine({.screenPixels = {100, 80}});
    // The slope is 0.5, so y is 20 at x = 0 and 70 at x = 100. The upright line has no slope and
    // runs from top to bottom instead.
    EXPECT_EQ(drawLineByTwoPoints(engine, {10, 25}, {20, 30})->points, (Outline{{0, 20}, {100, 70}}));
    EXPECT_EQ(drawLineByTwoPoints(engine, {10, 25}, {10, 30})->points, (Outline{{10, 0}, {10, 80}}));
}

} // namespace
} // namespace daybook
