/*
 * Pours drops into a jar of two leaning walls and a floor, runs the Fluid for hundreds of frames
 * and checks what it settles into. The fixture owns both fluid and jar, and advance() hands over
 * the jar as it stands, so a test stirs by changing its last obstacle between frames.
 */
#include "engine/physics/fluid.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 1, 0};

Obstacle box(Vec2 center, Size size, double rotation = 0) {
    Obstacle obstacle;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        obstacle.corners.push_back(center + (corner * size.center()).rotated(rotation));
    return obstacle;
}

class FluidTest : public testing::Test {
protected:
    void advance() { fluid.advance({0, 300}, jar, {-500, -500, 500, 500}); }

    Fluid fluid{6, 0.01};
    std::vector<Obstacle> jar{box({-100, 0}, {30, 300}, -10), box({100, 0}, {30, 300}, 10),
                              box({0, 140}, {200, 30})};
};

TEST_F(FluidTest, StirredInAJarItStaysInMixesAndSettlesLevel) {
    constexpr int kDrops = 200;
    jar.emplace_back();
    for (int frame = 0; frame < 400; ++frame) {
        if (frame < kDrops)
            fluid.add({{frame % 7 * 10 - 30, 80}, {}, frame % 2 ? kRed : kYellow});
        // The paddle sweeps from x 35 to -40 and back in 30 frames.
        jar.back() = box({std::abs(frame % 30 - 15) * 5 - 40, 70}, {5, 150});
        advance();
    }
    jar.pop_back();
    for (int frame = 0; frame < 150; ++frame)
        advance();

    ASSERT_EQ(fluid.drops().size(), kDrops);
    double topLeft = 500, topRight = 500;
    for (const Drop& drop : fluid.drops()) {
        // y grows downwards, so the smallest y is the surface.
        double& top = drop.position.x < 0 ? topLeft : topRight;
        top = std::min(top, drop.position.y);
        EXPECT_LT(drop.velocity.length(), 20);
        EXPECT_NEAR(drop.color.g, 0.5, 0.1);
    }
    EXPECT_NEAR(topLeft, topRight, 6);
    EXPECT_NEAR(topLeft, 20, 25) << "the drops take up room";
}

TEST_F(FluidTest, DropsFromOnePlacePartAndSpiltOnesAreGone) {
    for (int i = 0; i < 5; ++i) {
        fluid.add({{0, 100}});
        // This lands outside the jar and falls past the bounds, which end at y 500.
        fluid.add({{300, 100}});
    }
    for (int frame = 0; frame < 120; ++frame)
        advance();
    ASSERT_EQ(fluid.drops().size(), 5U);
    EXPECT_GT(distance(fluid.drops()[0].position, fluid.drops()[1].position), 4);
}

} // namespace
} // namespace daybook
