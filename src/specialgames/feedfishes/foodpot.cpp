/*
 * Sends the pot over the tank and lets the food fall. The group makes the journey while the
 * picture inside it tips to and fro, so the two sets of tweens can be started and cancelled apart.
 * Each tip reports a spot to pOnShake, where the owner scatters pieces, which then sink by one
 * fall() a frame.
 */
#include "specialgames/feedfishes/foodpot.hpp"

#include "engine/base/random.hpp"
#include "engine/engine.hpp"
#include "specialgames/feedfishes/names.hpp"

namespace daybook::feedfishes {
namespace {

constexpr Size kPotSize{332, 189};
constexpr Vec2 kHome{0, -150};
constexpr Vec2 kEndOfRun{1200, -50};
constexpr Vec2 kSpout{190, 210};
constexpr Duration kDropTime = 300ms;
constexpr Duration kCrossingTime = 5000ms;

constexpr Vec2 kTipped{100, 50};
constexpr double kTippedAngle = 60;
constexpr Vec2 kLifted{0, -50};
constexpr double kLiftedAngle = 45;
constexpr Duration kHalfShake = 200ms;

struct Kind {
    const char* file;
    Size size;
};
constexpr Kind kKinds[] = {{"food1.png", {31, 37}}, {"food2.png", {43, 35}}, {"food3.png", {27, 44}}};
constexpr double kWaterLine = 240;
constexpr double kTimesFasterInAir = 20;
constexpr double kLostBelowScreen = 50;

} // namespace

FoodPot::FoodPot(Engine& engine, std::function<void(Vec2)> onShake)
    : Group(engine), pOnShake(std::move(onShake)),
      pImage(add<Image>(kFolder.image("foodpot.png"), kPotSize)) {
    position = kHome;
    pImage->rotation = kLiftedAngle;
}

void FoodPot::feedFishes() {
    if (pIsRunning)
        return;
    pIsRunning = true;
    cancelTweens();
    to({.y = kEndOfRun.y, .time = kDropTime, .easing = easing::outQuad, .onComplete = [this] {
            shakePot();
        }});
    // Starts when the drop is done, so a run takes 5300ms in all. Its end is what stops the
    // shaking.
    to({.x = kEndOfRun.x, .time = kCrossingTime, .delay = kDropTime, .onComplete = [this] { goHome(); }});
}

// Starts itself again after 400ms, about a dozen times a run, until goHome() cancels the picture's
// tweens. The spot is worked out only once the pot is tipped, as it has moved on since the shake
// began.
void FoodPot::shakePot() {
    const auto spill = [this] { pOnShake(position + kSpout); };
    pImage->cancelTweens();
    pImage->to({.position = kTipped, .rotation = kTippedAngle, .time = kHalfShake, .onComplete = spill});
    pImage->to({.position = kLifted,
                .rotation = kLiftedAngle,
                .time = kHalfShake,
                .delay = kHalfShake,
                .onComplete = [this] { shakePot(); }});
}

/// It peeks in at the top left until the next run, tipped as far as the shaking had got.
void FoodPot::goHome() {
    position = kHome;
    pImage->cancelTweens();
    pIsRunning = false;
}

Ref<FoodPiece> FoodPiece::scatter(Group& parent, Vec2 spout) {
    Random& random = parent.engine().random();
    const Kind& kind = random.pick(kKinds);
    const auto piece = parent.add<FoodPiece>(kFolder.image(kind.file), kind.size);
    piece->rotation = random.between(1, 360);
    piece->position = spout + Vec2{random.between(-50, 50), random.between(-25, 25)};
    piece->pWeight = random.between(10, 60) / 10.0;
    // The tween drifts the piece sideways only; its height belongs to fall().
    piece->to({.x = piece->position.x + random.between(25, 100), .time = 1ms * random.between(300, 500)});
    return piece;
}

// A piece of weight 3 at a y of 200 drops to 260 in one frame, and from there sinks by 3 a frame.
void FoodPiece::fall() {
    position.y += position.y < kWaterLine ? pWeight * kTimesFasterInAir : pWeight;
}

bool FoodPiece::isLost() const {
    return position.y > engine().screen().height() + kLostBelowScreen;
}

} // namespace daybook::feedfishes
