/*
 * Feeds made-up accelerometer readings to the tilt filter, frame by frame, and checks the gravity
 * and shakes it reports.
 */
#include "engine/system/accelerometer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace daybook {
namespace {

TEST(TiltFilter, FollowsATurnWithoutTakingItForAShake) {
    TiltFilter filter;
    Tilt tilt;
    for (int frame = 0; frame < 30; ++frame) {
        const double angle = radians(std::min(frame * 10, 90));
        tilt = filter.take({std::cos(angle), std::sin(angle), 0});
        EXPECT_FALSE(tilt.isShake) << frame;
    }
    EXPECT_LT(distance(tilt.gravity, {0, -1}), 0.01);
}

TEST(TiltFilter, CountsTwoShakesASecondAtMost) {
    TiltFilter filter;
    int shakes = 0;
    // The reading swings between -2 and 2 after each third frame, nine times in all, yet only two
    // shakes may count.
    for (int frame = 0; frame < 30; ++frame)
        shakes += filter.take({1, frame / 3 % 2 ? 2.0 : -2.0, 0}).isShake;
    EXPECT_EQ(shakes, 2);
}

} // namespace
} // namespace daybook
