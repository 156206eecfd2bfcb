/*
 * Moves the fish on two levels. The group's own position follows a finger or patrols, while the
 * bobbing only shifts pWaveGroup inside it, so it never adds up to a drift. The hidden mouth box
 * lies in that inner group, and bobs and turns with the picture. Swimming and eating run on
 * separate animation tracks, so a bite does not interrupt the stroke.
 */
#include "specialgames/feedfishes/fish.hpp"

#include "engine/base/random.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "specialgames/feedfishes/names.hpp"

#include <cmath>

namespace daybook::feedfishes {
namespace {

constexpr int kBodyTrack = 0;
constexpr int kMouthTrack = 1;
constexpr double kScale = 0.25;
constexpr Vec2 kMouth{70, 0};
constexpr Size kMouthSize{30, 30};
/// From the centre of the screen.
constexpr Bounds kSwimArea{-600, -200, 530, 300};

constexpr double kNearFinger = 20;
constexpr double kTopSpeed = 30;
constexpr double kCreepSpeed = 0.5;
constexpr Duration kSpeedUpTime = 300ms;
constexpr Duration kSlowDownTime = 700ms;
constexpr Duration kRejoiceDelay = 300ms;

} // namespace

Fish::Fish(Engine& engine)
    : Group(engine), pWaveGroup(add<Group>()),
      pSprites(pWaveGroup->add<SpineObject>(SpineOptions{.skeletonFile = kFolder.image("fish.json")})),
      pMouthCollisionBox(pWaveGroup->addAt<Rect>(kMouth, kMouthSize)), pXWave(randomWave()),
      pYWave(randomWave()) {
    pSprites->standUpright(kScale);
    pSprites->setAnimation(kBodyTrack, "slowswim", true);
    pMouthCollisionBox->visible = false;
    // Also gives the patrol its first pace; at 0 the fish would stand still.
    turn(Heading::Right);
}

Fish::Wave Fish::randomWave() const {
    const auto between = [this](int low, int high) -> double { return engine().random().between(low, high); };
    return {.angle = between(1, 360), .amplitude = between(2, 5), .speed = between(2, 5)};
}

void Fish::bob() {
    for (Wave* wave : {&pXWave, &pYWave})
        wave->angle = std::fmod(wave->angle + wave->speed, 360);
    pWaveGroup->position = {pXWave.amplitude * std::cos(radians(pXWave.angle)),
                            pYWave.amplitude * std::sin(radians(pYWave.angle))};
}

void Fish::swimTowards(Vec2 finger) {
    // Turning comes first, because it mirrors the mouth to the other side and so changes the way
    // that is measured next.
    turn(finger.x < position.x ? Heading::Left : Heading::Right);
    // With the mouth right on the finger there is no way to go, and the fish stays.
    const Vec2 way = finger - pMouthCollisionBox->localToContent();
    // The speed grows by 1 a frame, so from rest it takes 30 frames to reach 30. A step of 30 from
    // 21 away overshoots by 9, still within 20, so the fish settles instead of darting to and fro.
    if (way.length() > kNearFinger) {
        pSpeed = std::min(pSpeed + 1, kTopSpeed);
        position += way.normalized() * pSpeed;
        keepSwimming("swim", kSpeedUpTime);
    } else {
        pSpeed = 0;
        position += way.normalized() * kCreepSpeed;
        slowDown();
    }
    position = room().clamp(position);
}

void Fish::patrol() {
    position.x += pXSpeed / 10.0;
    const Bounds limits = room();
    // The new pace may be too slow to bring it back inside in one frame; it then turns the same
    // way again, not outwards.
    if (position.x > limits.xMax)
        turn(Heading::Left);
    else if (position.x < limits.xMin)
        turn(Heading::Right);
}

void Fish::slowDown() {
    keepSwimming("slowswim", kSlowDownTime);
}

bool Fish::reaches(const DisplayObject& food) const {
    return pMouthCollisionBox->contentBounds().overlaps(food.contentBounds());
}

void Fish::eat() {
    pSprites->setAnimation(kMouthTrack, "eat", false);
}

// Queued behind the swimming. It would be replaced once it plays if swimTowards() or slowDown()
// were still called.
void Fish::rejoice() {
    pSprites->addAnimation(kBodyTrack, "happy", false, kRejoiceDelay);
}

void Fish::turn(Heading heading) {
    const int sign = static_cast<int>(heading);
    scale.x = sign;
    pXSpeed = sign * engine().random().between(10, 20);
}

// Called frame after frame, so the animation is set only when it changes; otherwise it would start
// over each time and never get past its beginning.
void Fish::keepSwimming(const std::string& animation, Duration crossfade) {
    if (pSprites->getCurrentAnimation(kBodyTrack) != animation)
        pSprites->setAnimation(kBodyTrack, animation, true, crossfade);
}

// Half a body is taken off each side: one 200 wide keeps its centre 100 inside the area's left and
// right edges.
Bounds Fish::room() const {
    const Size body = size();
    return Bounds::around(engine().screen().center() + kSwimArea.center(),
                          {kSwimArea.width() - body.width, kSwimArea.height() - body.height});
}

} // namespace daybook::feedfishes
