/*
 * Lets crates fall onto a shared floor and checks where they come to rest, with tolerances for the
 * solver's slack. Tests move display objects, bodies or joints, advance the engine's time and then
 * read the objects' positions, which the simulation writes back. The fixture sets gravity and the
 * floor; crate() adds an object to the group and gives it a body.
 */
#include "engine/physics/physics.hpp"

#include "engine/bareengine.hpp"

#include <cmath>

namespace daybook {
namespace {

constexpr double kFloorTop = 500;
// A crate is 40 high and placed by its centre, so it rests 20 above the floor's top, at 480.
constexpr double kResting = kFloorTop - 20;

class PhysicsTest : public BareEngine {
protected:
    PhysicsTest() { physics.setGravity({0, 20}); }

    Ref<Rect> crate(Vec2 at, const BodyOptions& options = {}) {
        auto crate = group->addAt<Rect>(at, Size{40, 40});
        physics.addBody(*crate, options);
        return crate;
    }

    Physics& physics = engine.physics();
    Ref<Group> group = stage.add<Group>();
    // Category 3 sets bits 1 and 2, so a mask of 2 meets the floor and a mask of 4 misses it. The
    // members above must come first, as this one is built with physics.
    Ref<Rect> floor = physics.addWall(stage, {-2000, kFloorTop, 2000, kFloorTop + 100}, 0, {.category = 3});
};

TEST_F(PhysicsTest, ThirtyUnitsMakeAMetre) {
    const auto falling = crate({0, 0}, {.velocity = {90, 0}});
    engine.advance(1s);
    EXPECT_NEAR(falling->position.x, 90, 0.1);
    // Gravity is in metres: half of 20 over one second is 10 m, which makes 300 units.
    EXPECT_NEAR(falling->position.y, 300, 6);

    const Body body = physics.bodyOf(*falling);
    body.setVelocity({});
    body.applyImpulse({16, 0}, falling->position);
    // The crate's mass is its area in square metres, 1600 / 900 = 1.78, so an impulse of 16 gives
    // 9 m/s, or 270 units a second.
    EXPECT_NEAR(body.velocity().x, 16 / (40.0 * 40 / 900) * 30, 0.1);
}

TEST_F(PhysicsTest, SensorsAndFilteredBodiesFallThrough) {
    const auto solid = crate({0, 400}, {.filter = {.mask = 2}});
    const auto filtered = crate({100, 400}, {.filter = {.mask = 4}});
    const auto sensor = crate({200, 400}, {.isSensor = true});
    const auto madeSolid = crate({300, 400}, {.isSensor = true});
    physics.bodyOf(*madeSolid).setSensor(false);
    engine.advance(2s);
    EXPECT_NEAR(solid->position.y, kResting, 1);
    EXPECT_NEAR(madeSolid->position.y, kResting, 1);
    EXPECT_GT(filtered->position.y, 1000);
    EXPECT_GT(sensor->position.y, 1000);
}

TEST_F(PhysicsTest, ASleepingBodyAnswersItsObjectItsFloorAndGravity) {
    const auto sleeper = crate({0, 400}, {.friction = 0});
    engine.advance(3s);
    // By now the crate has come to rest. Setting the object's position has to carry the body along
    // and wake it, or it would hang at y 100.
    sleeper->position = {300, 100};
    engine.advance(4s);
    EXPECT_NEAR(distance(sleeper->position, {300, kResting}), 0, 1);

    floor->to({.y = floor->position.y - 60, .time = 1s});
    engine.advance(3s);
    EXPECT_NEAR(sleeper->position.y, kResting - 60, 1);

    floor->position.y += 60;
    engine.advance(3s);
    EXPECT_NEAR(sleeper->position.y, kResting, 1);

    // Without friction the crate slides left at 300 units per second squared, which takes it from
    // x 300 to about 150 in one second.
    physics.setGravity({-10, 10});
    engine.advance(1s);
    EXPECT_LT(sleeper->position.x, 200);
}

TEST_F(PhysicsTest, AShapeKeepsToAnObjectAnchoredOffCentre) {
    const auto standing = group->addAt<Rect>({0, 400}, Size{40, 40});
    standing->anchor = {0, 1};
    physics.addBody(*standing);
    engine.advance(2s);
    // The position is no longer the crate's middle, so the test looks at its lower edge instead.
    EXPECT_NEAR(standing->contentBounds().yMax, kFloorTop, 1);
}

TEST_F(PhysicsTest, AFingerDragsABodyInAGroupThatHasSlidAside) {
    const auto held = crate({100, kResting}, {.fixedRotation = true});
    // Bodies keep to their group's own coordinates, so sliding the group leaves the crate at its
    // place there, though on the screen it hangs above the floor.
    group->position = {150, -80};
    engine.advance(1s);
    EXPECT_NEAR(distance(held->position, {100, kResting}), 0, 1);

    // The joint takes points in content coordinates, which differ from the group's by the slide.
    // It grips off the centre, and the fixed rotation keeps the crate from swinging round that
    // point.
    const TouchJoint joint = physics.bodyOf(*held).newTouchJoint(held->localToContent({10, 10}));
    joint.setTarget({600, 100});
    engine.advance(1s);
    EXPECT_NEAR(distance(held->localToContent({10, 10}), {600, 100}), 0, 2);

    joint.remove();
    engine.advance(3s);
    EXPECT_NEAR(held->position.y, kResting, 1);
}

TEST_F(PhysicsTest, BodiesAndJointsEndWithTheirObjects) {
    const auto lower = crate({0, kResting});
    const auto upper = crate({0, kResting - 40});
    const Body replaced = physics.bodyOf(*lower);
    // A second body for the same object takes the place of the first, whose handle then tests
    // false.
    const Body body = physics.addBody(*lower);
    const TouchJoint joint = body.newTouchJoint(lower->position);
    EXPECT_FALSE(replaced);

    lower->after(2s, [&] { lower->remove(); });
    engine.advance(4s);
    EXPECT_FALSE(body);
    EXPECT_FALSE(joint);
    // Handles may outlive what they name: calls through them must do nothing, and a removed object
    // gets no new body.
    joint.setTarget({});
    body.applyImpulse({1, 1}, {});
    EXPECT_FALSE(physics.addBody(*lower));
    // The upper crate stood on the lower one and has to wake and drop 40 when its support goes.
    EXPECT_NEAR(upper->position.y, kResting, 1);
}

TEST_F(PhysicsTest, APauseLetsTweensMoveBodiesAndEndsWithItsOwner) {
    const auto hanging = crate({0, 100});
    const auto owner = group->add<Group>();
    physics.pause(*owner);
    hanging->to({.y = 160, .time = 200ms});
    engine.advance(1s);
    // The tween ends after 200 ms, and the 800 ms left must add no fall, hence the exact
    // comparison.
    EXPECT_EQ(hanging->position.y, 160);

    owner->remove();
    engine.advance(200ms);
    // Falling from rest for 200 ms covers 12 units, and slightly more when reckoned in steps.
    // Speed gathered during the pause would carry it further.
    EXPECT_NEAR(hanging->position.y, 173, 2);
}

TEST_F(PhysicsTest, AConcaveShapeHoldsWhatFallsIntoIt) {
    const Outline cup{{-60, -60}, {-40, -60}, {-40, 0}, {40, 0}, {40, -60}, {60, -60}, {60, 20}, {-60, 20}};
    crate({0, kResting}, {.shape = cup});
    const auto ball = crate({0, 300}, {.shape = Disc{10}});
    engine.advance(3s);
    // The cup's hollow has its floor at the crate's own centre, y 480, so a ball of radius 10
    // rests at 470. A hull filled in to the rim would hold it at 410.
    EXPECT_NEAR(ball->position.y, kResting - 10, 2);
}

TEST_F(PhysicsTest, AnyListOfPointsMakesABody) {
    // Degenerate outlines: empty, a single point, points on one line, values that are not finite
    // or huge, a sliver, and a tiny triangle far from its object.
    std::vector<Outline> shapes{{},
                                {{1, 1}},
                                {{0, 0}, {5, 5}, {9, 9}},
                                {{0, 0}, {NAN, 4}, {9, 0}, {1e30, 2}},
                                {{0, 0}, {300, 0.01}, {600, 0}},
                                {{9000, 0}, {9002, 0}, {9000, 2}}};
    Random& random = engine.random();
    for (int i = 0; i < 300; ++i) {
        // Reach runs from 0.01 to about 316 on either axis by itself, so the random outlines
        // include needles as well as large shapes, and may cross themselves.
        const Vec2 reach{std::pow(10, random.real(-2, 2.5)), std::pow(10, random.real(-2, 2.5))};
        for (Vec2& point : shapes.emplace_back(random.between(3, 12)))
            point = (reach * Vec2{random.real(-1, 1), random.real(-1, 1)}).rotated(i);
    }
    for (const Outline& shape : shapes) {
        // Unstopped, 700 ms at this speed and gravity would reach y 1197, well past the limit of
        // 1000.
        const auto odd = crate({0, 0}, {.shape = shape, .velocity = {0, 1500}});
        engine.advance(700ms);
        EXPECT_LT(odd->position.y, 1000) << "the floor did not stop it";
        odd->remove();
    }
}

} // namespace
} // namespace daybook
