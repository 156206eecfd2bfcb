/*
 * Builds the bowl from layered pictures and physics walls, and fakes the milk's surface with rows
 * of movable floor strips. Pouring raises the milk picture and the strips' resting heights
 * together; advance then sets every strip to its resting height plus a wave. Pieces are discs
 * whose collision bits tie them to one row of strips and to the bowl's walls, so they bob with
 * that row. Both pour and advance count in calls, so they expect one a frame.
 */
#include "specialgames/breakfast/bowl.hpp"

#include "engine/physics/physics.hpp"
#include "specialgames/breakfast/stage.hpp"

#include <cmath>

namespace daybook::breakfast {
namespace {

constexpr Size kBowlSize{530, 357};
constexpr Size kPieceSizes[] = {{36, 36}, {46, 48}, {44, 44}, {44, 44}};

constexpr double kFirstLevel = 0.5;
constexpr double kRisePerFrame = 0.005;
constexpr double kFloorRiseWhenFull = 130;

constexpr int kLayers = 4;
constexpr int kStripsPerFloor = 10;
constexpr Size kStripSize{45, 50};
// The mask 31 covers bit 0, the walls' own, and bits 1 to 4, which bitOf gives to the four layers
// as 2, 4, 8 and 16.
constexpr CollisionFilter kWallFilter{.category = 1, .mask = 31};

constexpr double kWaveHeight = 10;
// Degrees of the waves' phase a frame.
constexpr double kPouringWave = 15;
constexpr double kWaveDecay = 0.2;
constexpr double kRipple = 0.3;

constexpr double kSpiltBelowScreen = 30;

struct Wall {
    Vec2 offset;
    double length;
    double rotation;
};
constexpr Wall kWalls[] = {
    {{-220, -10}, 260, -20}, {{-165, 85}, 100, -40}, {{235, -15}, 260, 10}, {{185, 75}, 200, 35}};
constexpr double kWallThickness = 20;

constexpr std::uint16_t bitOf(int layer) {
    return 1 << layer;
}

} // namespace

Bowl::Bowl(Engine& engine, Vec2 center) : Group(engine) {
    addAt<Image>(center, kFolder.image("bowl.png"), kBowlSize);
    pMilk = addAt<Image>(center - Vec2{0, 35}, kFolder.image("milk.png"), Size{500, 107});
    pMilk->anchor.y = 1;
    pMilk->scale.y = kFirstLevel;
    pInside = add<Group>();
    pPieces = add<Group>();
    pOverPieces = add<Group>();
    addAt<Image>(center, kFolder.image("bowlfront.png"), kBowlSize);
    addWalls(center);
    addFloors(center);
}

void Bowl::addWalls(Vec2 center) {
    for (const Wall& wall : kWalls)
        engine().physics().addWall(*this, Bounds::around(center + wall.offset, {kWallThickness, wall.length}),
                                   wall.rotation, kWallFilter);
}

void Bowl::addFloors(Vec2 center) {
    for (int layer = 1; layer <= kLayers; ++layer) {
        for (int strip = 0; strip < kStripsPerFloor; ++strip) {
            const Vec2 at = center + Vec2{-200 + kStripSize.width * strip,
                                          80 - 20 * (layer - 1) + engine().random().between(1, 20)};
            const auto body = engine().physics().addWall(*this, Bounds::around(at, kStripSize), 0,
                                                         {bitOf(layer), bitOf(layer)});
            // Ten strips 36 degrees apart make one full wave across the bowl; the 56 degrees a
            // layer keep the rows out of step.
            pGrounds.push_back({body, at.y, at.y, 36.0 * strip + 56 * layer});
        }
    }
}

void Bowl::pour(Milk milk) {
    pMilk->scale.y = std::min(1.0, milkLevel() + kRisePerFrame);
    // Counted before the division below, so the divisor is at least 1. With 30 chocolate frames
    // out of 40, the colour lies three quarters of the way to chocolate.
    ++pPouringFrames;
    if (milk == Milk::Chocolate)
        ++pChocolateFrames;
    pMilk->fill.color = lerp(kWhite, kChocolate, static_cast<double>(pChocolateFrames) / pPouringFrames);

    // Worked out from the original height each time, so no error builds up: level 0.5 gives 0,
    // 0.75 gives 65 and 1 gives 130.
    const double rise = kFloorRiseWhenFull * (milkLevel() - kFirstLevel) / (1 - kFirstLevel);
    for (Strip& strip : pGrounds)
        strip.pRealY = strip.pOriginalY - rise;
}

void Bowl::addPiece(int cereal, Vec2 from) {
    Random& random = engine().random();
    const auto piece = pPieces->addAt<Image>(from, kFolder.image(fmt::format("cereal{}.png", cereal)),
                                             kPieceSizes[cereal - 1]);
    // The scale must be set before the body is made, as the radius uses it: 36 wide at 0.9 gives
    // 16.2.
    piece->setScale(random.between(80, 100) / 100.0);
    const std::uint16_t layer = bitOf(random.between(1, kLayers));
    const std::uint16_t meets = layer | kWallFilter.category;
    engine().physics().addBody(*piece, {.shape = Disc{piece->width / 2 * piece->scale.x},
                                        .density = 10,
                                        .friction = 3,
                                        .bounce = 0,
                                        .canSleep = false,
                                        .filter = {layer, meets},
                                        .velocity = {random.between(100, 200), 0}});
    ++pPiecesMade;
}

void Bowl::advance(bool isPouring) {
    // Walks a copy, since removing a piece changes the list of children.
    for (const auto& piece : std::vector(pPieces->children()))
        if (piece->position.y > engine().screen().height() + kSpiltBelowScreen)
            piece->remove();

    pThereIsMilk = pThereIsMilk || isPouring;
    // Once pouring ends, the waves slow from 15 to the lasting ripple of 0.3 in 74 frames; before
    // the first milk they stand still.
    pWaveForce = isPouring ? kPouringWave : std::max(pWaveForce - kWaveDecay, pThereIsMilk ? kRipple : 0);
    for (Strip& strip : pGrounds) {
        strip.body->position.y = strip.pRealY + kWaveHeight * std::sin(radians(strip.pAngle));
        strip.pAngle += pWaveForce;
    }
}

} // namespace daybook::breakfast
