/*
 * Checks the tracing of a pixel mask into an outline, using small pictures drawn as text and a
 * computed disc.
 */
#include "engine/math/tracing.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

// Rows run downwards and must be as long as the first, since at throws on a shorter one.
Outline trace(const std::vector<std::string>& rows) {
    return traceOutline(std::ssize(rows[0]), std::ssize(rows),
                        [&](int x, int y) { return rows.at(y).at(x) == '#'; });
}

TEST(Tracing, FollowsTheLargestPatchPastSpecksAndHoles) {
    EXPECT_EQ(trace({"#........", //
                     ".########", //
                     ".##.#####", //
                     ".########", //
                     ".####....", //
                     ".####..#.", //
                     ".####...."}),
              (Outline{{1, 1}, {9, 1}, {9, 4}, {5, 4}, {5, 7}, {1, 7}}));
}

TEST(Tracing, CopesWithNothingAndWithOnePixel) {
    EXPECT_TRUE(trace({"..", ".."}).empty());
    EXPECT_EQ(signedArea(trace({"..", ".#"})), 1);
}

TEST(Tracing, CoarsenessTradesPointsForAccuracy) {
    const auto disc = [](int x, int y) { return distance({x + 0.5, y + 0.5}, {60, 60}) < 50; };
    const Outline fine = traceOutline(120, 120, disc);
    const Outline coarse = traceOutline(120, 120, disc, 5);
    // The disc covers about 7854. An error of 100 spread over a rim of 314 is a shift of a third
    // of a pixel.
    EXPECT_NEAR(signedArea(fine), kPi * 50 * 50, 100);
    EXPECT_LT(fine.size(), 100U);
    EXPECT_LT(coarse.size(), 16U);
    // Coarseness 5 may cost no more area than shrinking the radius from 50 to 45.
    EXPECT_GT(signedArea(coarse), kPi * 45 * 45);
}

} // namespace
} // namespace daybook
