/*
 * Checks without any scene how a finger's path becomes a page speed and how a page brakes onto its
 * bound.
 */
#include "core/booksystem/pagemotion.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

TEST(PageMotion, ASwipeCountsByItsLastTenSteps) {
    const auto speedOf = [](double step) {
        // The jump from -5000 to 0 lies eleven steps back and must not count.
        Swipe swipe(-5000);
        for (int frame = 0; frame <= 10; ++frame) {
            swipe.moveTo(frame * step);
            swipe.countFrame();
        }
        return swipe.pageSpeed();
    };
    // Moving left turns forwards. Ten steps of 12 make 120 and count; ten of 10 make 100 and do
    // not.
    EXPECT_EQ(speedOf(-12), 1400);
    EXPECT_EQ(speedOf(12), -1400);
    EXPECT_EQ(speedOf(-100), 2000);
    EXPECT_EQ(speedOf(-10), std::nullopt);
    EXPECT_EQ(Swipe(0).pageSpeed(), std::nullopt);
}

TEST(PageMotion, APageBrakesEvenlyOntoItsBound) {
    const PageMove back{.x0 = 2000, .x1 = 1000, .speed = -2000, .initialTime = 5s};
    // 2000 - 1000 + 250: the braking takes one second.
    EXPECT_DOUBLE_EQ(back.scrollAt(5500ms), 1250);
    EXPECT_FALSE(back.isOver(5990ms));
    EXPECT_DOUBLE_EQ(back.scrollAt(7s), 1000);

    const PageMove againstItsBounds{.x0 = 2000, .x1 = 1000, .speed = 2000};
    EXPECT_DOUBLE_EQ(againstItsBounds.scrollAt(30ms), 1000);
}

} // namespace
} // namespace daybook
