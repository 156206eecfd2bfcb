/*
 * Fills a walled basin with drops over 120 steps, lets them settle and checks the picture by its
 * pixels.
 */
#include "engine/physics/liquid.hpp"

#include "engine/bareengine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/program.hpp"

namespace daybook {
namespace {

class LiquidTest : public BareEngine {
protected:
    LiquidTest() : BareEngine({.directories = {.resources = {findResources()}}}) {}
};

TEST_F(LiquidTest, FillsABasinOfBodiesAndShowsAsOneMass) {
    for (const Bounds& wall :
         {Bounds{70, 100, 100, 330}, Bounds{300, 100, 330, 330}, Bounds{70, 300, 330, 330}})
        engine.physics().addWall(stage, wall);
    const auto liquid = stage.add<Liquid>();
    for (int i = 0; i < 120; ++i) {
        // Drops start at seven places from x 170 to 230, so the liquid must spread to reach the
        // walls at 100 and 300.
        liquid->addDrop({170 + i % 7 * 10, 200}, {1, 0, 0});
        engine.step();
    }
    engine.advance(3s);
    EXPECT_EQ(liquid->drops().size(), 120U);

    const Bitmap shot = engine.renderer().screenshot();
    // A pixel takes four bytes, red first.
    const auto red = [&](int x, int y) { return shot.pixels[4 * (y * shot.width + x)]; };
    for (int x = 110; x < 290; ++x) {
        // Row 280 lies 20 above the basin's floor, while row 200 is where the drops were let go.
        ASSERT_EQ(red(x, 280), 255) << "a hole at " << x;
        ASSERT_EQ(red(x, 200), 0) << "liquid in the air at " << x;
    }
}

} // namespace
} // namespace daybook
