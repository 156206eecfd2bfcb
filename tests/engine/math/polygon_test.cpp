/*
 * Checks polygon routines by properties instead of fixed results: pieces must add up to the
 * outline's area, convex parts must match their hulls, and simplified outlines must stay near the
 * original. The shapes are chosen to be awkward, with deep gaps, spikes, repeated points,
 * crossings and no area at all.
 */
#include "engine/math/polygon.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace daybook {
namespace {

// Three teeth 10 wide joined by a bar from y = 30 to 40. The area is 50 x 40 less two gaps of 10 x
// 30, so 1400.
const Outline kComb{{0, 0},   {10, 0},  {10, 30}, {20, 30}, {20, 0},  {30, 0},
                    {30, 30}, {40, 30}, {40, 0},  {50, 0},  {50, 40}, {0, 40}};

Outline star(int spikes) {
    Outline outline;
    // Tips at radius 100 alternate with notches at 90 - spikes, so more spikes also cut deeper:
    // star(40) has 80 corners and notches at 50.
    for (int i = 0; i < 2 * spikes; ++i)
        outline.push_back(Vec2{i % 2 ? 100 : 90 - spikes, 0}.rotated(180.0 * i / spikes));
    return outline;
}

double triangulatedArea(const Outline& outline) {
    const std::vector<int> indices = triangulate(outline);
    double area = 0;
    // Absolute areas are summed, so overlapping triangles make the total too large and gaps make
    // it too small.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        area += std::abs(
            signedArea(Outline{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]}));
    return area;
}

TEST(Polygon, TrianglesAndConvexPartsCoverAnOutlineExactly) {
    // Has repeated points, a point midway along an edge and a spur to (20, 10) and back that
    // encloses nothing. The area is 100 less a notch of 25, so 75.
    const Outline untidy{{0, 0},   {0, 0},   {5, 0}, {10, 0}, {10, 10},
                         {20, 10}, {10, 10}, {5, 5}, {0, 10}, {0, 0}};
    for (Outline outline : {kComb, untidy, star(5), star(40)}) {
        const double area = signedArea(outline);
        // The second pass runs the outline backwards but compares with the same positive area, so
        // parts must come out in one winding whichever way the input goes.
        for (int winding = 0; winding < 2; ++winding) {
            EXPECT_NEAR(triangulatedArea(outline), area, 1e-6);
            double covered = 0;
            for (const Outline& part : convexParts(outline, 8)) {
                EXPECT_LE(part.size(), 8U);
                // A part is convex exactly when its hull adds no area.
                EXPECT_NEAR(signedArea(convexHull(part)), signedArea(part), 1e-6);
                covered += signedArea(part);
            }
            EXPECT_NEAR(covered, area, 1e-4);
            std::reverse(outline.begin(), outline.end());
        }
    }
}

TEST(Polygon, AConvexOutlineStaysInOnePart) {
    // The hull drops the notches and keeps the eight tips, which just fits the limit of 8.
    EXPECT_EQ(convexParts(convexHull(star(8)), 8).size(), 1U);
}

TEST(Polygon, OutlinesThatEncloseNothingGiveNothing) {
    for (const Outline& outline :
         {Outline{}, Outline{{1, 1}, {1, 1}, {1, 1}}, Outline{{0, 0}, {1, 1}, {3, 3}, {2, 2}},
          Outline{{0, 0}, {NAN, 1}, {3, 0}}}) {
        EXPECT_TRUE(triangulate(outline).empty());
        EXPECT_LT(convexHull(outline).size(), 3U);
        EXPECT_FALSE(contains(outline, {5, 5}));
    }
}

TEST(Polygon, ASelfCrossingOutlineStaysWithinItsHull) {
    const Outline bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // The two lobes wind opposite ways and cancel to a signed area of 0, so the hull's 100 serves
    // as the bound.
    EXPECT_LE(triangulatedArea(bowTie), signedArea(convexHull(bowTie)));
}

/// The corners of the pixels along the rim of a disc, as a trace gives them: a stair at every pixel.
Outline steppedDisc(double radius) {
    Outline outline;
    // Steps on a rim of radius 40 are about 0.6 long, so neighbours often round to the same
    // corner, which is added once.
    for (int step = 0; step < 400; ++step) {
        const Vec2 on = Vec2{radius, 0}.rotated(360.0 * step / 400);
        const Vec2 corner{std::round(on.x), std::round(on.y)};
        if (outline.empty() || corner != outline.back())
            outline.push_back(corner);
    }
    return outline;
}

double gapTo(const Outline& outline, Vec2 point) {
    double gap = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i)
        gap = std::min(
            gap, distance(point, nearestOnSegment(outline[i], outline[(i + 1) % outline.size()], point)));
    return gap;
}

TEST(Polygon, ASimplifiedOutlineKeepsItsCornersInOrderAndStaysWithinTheTolerance) {
    const Outline disc = steppedDisc(40);
    for (const auto& [outline, tolerance, mostCorners] :
         {std::tuple{disc, 0.5, disc.size() / 2}, std::tuple{disc, 1.0, disc.size() / 4},
          std::tuple{disc, 3.0, std::size_t{12}}, std::tuple{kComb, 0.5, kComb.size()},
          std::tuple{star(40), 1.0, std::size_t{80}}}) {
        const Outline fewer = simplified(outline, tolerance);
        EXPECT_LE(fewer.size(), mostCorners);
        EXPECT_GE(fewer.size(), 3U);
        auto from = outline.begin();
        // The search never goes back, so the corners must appear in the outline's own order.
        for (const Vec2 corner : fewer) {
            from = std::find(from, outline.end(), corner);
            ASSERT_NE(from, outline.end()) << "a corner is new or out of order";
        }
        for (const Vec2 point : outline)
            EXPECT_LE(gapTo(fewer, point), tolerance + 1e-9);
        double perimeter = 0;
        for (std::size_t i = 0; i < outline.size(); ++i)
            perimeter += distance(outline[i], outline[(i + 1) % outline.size()]);
        // Moving the rim by at most the tolerance changes the area by about that times the
        // perimeter.
        EXPECT_NEAR(signedArea(fewer), signedArea(outline), tolerance * perimeter);
        // A result that crossed itself would have lobes that cancel in the signed area but not in
        // the triangles.
        EXPECT_NEAR(triangulatedArea(fewer), std::abs(signedArea(fewer)), 1e-6);
    }
}

TEST(Polygon, AnOutlineThatSimplifyingWouldFlattenIsKeptWhole) {
    const Outline sliver{{0, 0}, {10, 0.1}, {20, 0}, {10, -0.1}};
    // The sliver is 0.2 high, so a tolerance of 0.5 would leave no area. It comes back unchanged.
    EXPECT_EQ(simplified(sliver, 0.5), sliver);
    EXPECT_EQ(simplified(Outline{{0, 0}, {1, 1}}, 5), (Outline{{0, 0}, {1, 1}}));
}

TEST(Polygon, GapsOfAConcaveOutlineAreOutside) {
    EXPECT_TRUE(contains(kComb, {25, 10}));
    // At y = 30 a line sideways runs along the ends of both gaps, where counting crossings easily
    // goes wrong.
    EXPECT_TRUE(contains(kComb, {5, 30}));
    EXPECT_FALSE(contains(kComb, {15, 10}));
    EXPECT_FALSE(contains(kComb, {-1, 30}));
}

} // namespace
} // namespace daybook
