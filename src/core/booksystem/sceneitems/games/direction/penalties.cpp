/*
 * Runs a series of ten kicks in which the arrow is both the aiming device and the store of the
 * shot's values. Each nextIteration resets the pieces, sets the arrow swinging and hooks up the
 * ball; press and release then go to onTouchBall, which hands rotation and scale to shootBall. The
 * outcome is settled there by resolveKick before anything moves, and the keeper and the ball
 * merely act it out. Two timers in a row, both held in pTimer, show the score and start the next
 * kick.
 */
#include "core/booksystem/sceneitems/games/direction/penalties.hpp"

#include "core/displayextensions/edges.hpp"
#include "core/libs/instructions/tap.hpp"
#include "engine/input/drag.hpp"

namespace daybook::direction {
namespace {

constexpr int kKicks = 10;
constexpr const char* kFolder = "penalties/";
constexpr const char* kSpeechFolder = "books/sunset/speech/";
constexpr Vec2 kNetPosition{660, 562};

constexpr double kWidestAim = 85;
constexpr double kFullPower = 2;
constexpr Duration kChargeTime = 1000ms;
/// Of the ball to the goal, and of each half of the keeper's dive.
constexpr Duration kFlightTime = 400ms;
constexpr Duration kDropTime = 1000ms;
constexpr Duration kReactionDelay = 1000ms;
constexpr Duration kNextKickDelay = 2000ms;

constexpr double kScaleAtGoal = 0.5;
constexpr double kScaleFarAway = 0.3;
constexpr double kDepthOfNet = 30;
constexpr double kOvershoot = 300;
constexpr double kRebound = 800;

constexpr double kScoreBarX = 290;
constexpr double kScoreBarMargin = 65;
constexpr Vec2 kFirstMarker{-205, -3};
constexpr Vec2 kMarkerStep{45, 0};
constexpr double kUnplayedAlpha = 0.5;
constexpr Duration kMarkerPopTime = 1000ms;
constexpr Color kGoalTint{0.40625, 0.6484375, 0.28515625};
constexpr Color kMissTint{0.8515625, 0.2890625, 0.2890625};

} // namespace

// Building

void Penalties::build() {
    // Nothing else would start the first kick.
    pItemXML.requireChild("playbutton");

    pAnimatedGoal = pGameGroup->add<SpineObject>(SpineOptions{
        .skeletonFile = pResourcePath + kFolder + "animatedgoal.json", .position = kNetPosition});
    pAnimatedGoal->standUpright();
    pGoalFront = addPicture(*pGameGroup, "goalfront.png", {655, 361}, {838, 427});

    pGoalKeeper = pGameGroup->add<Group>();
    pStandingKeeper = addPicture(*pGoalKeeper, "quillet1.png", {}, {169, 264});
    pDivingKeeper = addPicture(*pGoalKeeper, "quillet2.png", {}, {194, 264});
    resetKeeper();

    pArrow = addPicture(*pGameGroup, "arrow.png", kBallHome, {81, 144});
    // Anchored at its lower end, the arrow turns about the ball and grows away from it.
    pArrow->anchor.y = 1;
    pBall = addPicture(*pGameGroup, "ball.png", kBallHome, {123, 123});
    pBall->name = "ball";

    buildScoreBar();
    pInstructions = newTapHint(*pGameGroup, kBallHome);
    resetBall();
}

void Penalties::buildScoreBar() {
    pScore = pGameGroup->addAt<Group>({kScoreBarX, 0});
    fromDeviceBottom(app(), *pScore, kScoreBarMargin);
    addPicture(*pScore, "scorebg.png", {}, {490, 92});
    for (int kick = 0; kick < kKicks; ++kick) {
        const auto marker = addPicture(*pScore, "ball.png", kFirstMarker + kMarkerStep * kick, {40, 40});
        marker->name = "marker";
        marker->alpha = kUnplayedAlpha;
        pMarkers.push_back(marker);
    }
}

Ref<Image> Penalties::addPicture(Group& parent, const char* name, Vec2 at, Size size) const {
    return parent.addAt<Image>(at, file(std::string(kFolder) + name), size);
}

// Aiming

void Penalties::customStartGame() {
    // A replay starts with all markers unplayed. Unlike the base version, this never calls
    // nextIteration; the first kick waits for the play button.
    for (const auto& marker : pMarkers) {
        marker->fill.color = kWhite;
        marker->alpha = kUnplayedAlpha;
    }
}

void Penalties::nextIteration() {
    beforeNextIteration();
    resetKeeper();
    resetBall();
    startArrowRotation();
    playSound("whistle");
    const auto kick = [this](const Touch& touch) { onTouchBall(touch); };
    // Press and release share one handler, which tells them apart by touch.began(). It is hooked
    // up anew for each kick, because onTouchBall cancels it after the shot.
    pBallTouch = onHold(
        *pBall,
        {.when = [this] { return !pGameFinished; }, .onPress = kick, .onRelease = kick, .consumes = false});
    if (pInstructions)
        pInstructions->startAnimation();
}

void Penalties::resetKeeper() {
    pStandingKeeper->visible = true;
    pDivingKeeper->visible = false;
    pGoalKeeper->position = kKeeperHome;
    pGoalKeeper->rotation = 0;
    pGoalKeeper->scale.x = 1;
}

void Penalties::resetBall() {
    // Only the arrow's tweens are cancelled. Those of the ball and the keeper have to be over when
    // the next kick starts: it comes 3000 ms after the shot, while the ball needs at most 1400 ms
    // and the keeper 1050 ms. Keep that margin when changing the times. The arrow's rotation is
    // left alone, so the new swing sets out from the last aim.
    pArrow->cancelTweens();
    pArrow->visible = true;
    pArrow->scale.y = 1;
    pArrow->toFront();
    pBall->position = kBallHome;
    pBall->setScale(1);
    pBall->toFront();
}

void Penalties::startArrowRotation() {
    if (pGameFinished)
        return;
    // From 0 the arrow has half the way to go and gets half the time: at level 1 it takes 1000 ms
    // to reach 85 degrees, then 2000 ms for each swing across.
    const bool fromTheMiddle = pArrow->rotation == 0;
    pArrow->to({.rotation = pArrow->rotation > 0 ? -kWidestAim : kWidestAim,
                .time = swingTime(pLevel) / (fromTheMiddle ? 2 : 1),
                .easing = easing::inOutQuad,
                .onComplete = [this] { startArrowRotation(); }});
}

/// The press stops the arrow's swing, and the release its growth.
void Penalties::onTouchBall(const Touch& touch) {
    pArrow->cancelTweens();
    if (touch.began()) {
        pArrow->to({.yScale = kFullPower, .time = kChargeTime});
        destroyInstructions();
    } else {
        pArrow->visible = false;
        // The scale lies between 1, for a mere tap, and 2, after a full second of holding, which
        // is the range resolveKick expects.
        shootBall(pArrow->rotation, pArrow->scale.y);
        pBallTouch.cancel();
    }
}

// The kick

void Penalties::shootBall(double angle, double power) {
    playSound("shoot");
    const Kick kick = resolveKick(angle, power, random());
    throwKeeper(kick);
    flyBall(kick);
    // The level is what swingTime works from, so a goal speeds up the arrow from the next kick on.
    if (kick.outcome == Outcome::Goal)
        ++pLevel;

    pTimer = after(kReactionDelay, [this, outcome = kick.outcome] {
        if (outcome == Outcome::Goal)
            react("ok");
        else
            commiserate();
        updateScore(outcome);
    });
}

void Penalties::throwKeeper(const Kick& kick) {
    // Below, x and y are tweened apart with different easings, which bends the leap into an arc.
    // The pose changes in onStart, so a late keeper stays standing until his delay has passed.
    const Dive dive = diveFor(kick.divePoint);
    const auto takeOff = [this, toTheLeft = dive.lean < 0] {
        pStandingKeeper->visible = false;
        pDivingKeeper->visible = true;
        pGoalKeeper->scale.x = toTheLeft ? -1 : 1;
    };
    const Duration up = kick.diveDelay;
    pGoalKeeper->to(
        {.x = dive.end.x, .rotation = dive.lean, .time = kFlightTime, .delay = up, .onStart = takeOff});
    pGoalKeeper->to({.y = dive.end.y, .time = kFlightTime, .delay = up, .easing = easing::outQuad});

    const Duration down = up + kFlightTime;
    pGoalKeeper->to({.x = dive.landing.x, .rotation = dive.fall, .time = kFlightTime, .delay = down});
    pGoalKeeper->to({.y = dive.landing.y, .time = kFlightTime, .delay = down, .easing = easing::inQuad});
}

void Penalties::flyBall(const Kick& kick) {
    // A scoring ball flies 30 beyond its landing point, into the net; one that misses flies 300
    // beyond and triggers nothing on arrival. The callbacks copy the kick, since the original is
    // gone once shootBall returns.
    const auto fly = [&](double further, double scale, Callback onArrival) {
        pBall->to({.position = kick.pointAt(kick.length + further),
                   .scale = scale,
                   .time = kFlightTime,
                   .onComplete = std::move(onArrival)});
    };
    switch (kick.outcome) {
    case Outcome::Goal: return fly(kDepthOfNet, kScaleAtGoal, [this, kick] { onGoal(kick); });
    case Outcome::Saved: return fly(0, kScaleAtGoal, [this] { onSave(); });
    case Outcome::Post: return fly(0, kScaleAtGoal, [this, kick] { onPost(kick); });
    case Outcome::Out: return fly(kOvershoot, kScaleFarAway, {});
    }
}

void Penalties::onGoal(const Kick& kick) {
    pAnimatedGoal->setAnimation(0, netAnimation(pGameGroup->localToContent(kick.landing())), false);
    playSound("goal");
    sounds().directPlayVoiceOff(fmt::format("football_{}.mp3", random().between(1, 2)),
                                {.folder = kSpeechFolder});
    // Raising the frame and then the keeper lets the ball drop behind both; resetBall brings it to
    // the front again.
    pGoalFront->toFront();
    pGoalKeeper->toFront();
    pBall->to({.y = 520, .scale = 0.55, .time = kDropTime, .easing = easing::outBounce});
}

void Penalties::onSave() {
    playSound("post");
    pBall->to({.scale = 0.8, .time = kDropTime});
    pBall->to({.y = 650, .time = kDropTime, .easing = easing::outBounce});
}

void Penalties::onPost(const Kick& kick) {
    playSound("post");
    // Only the vertical direction is reversed: a shot at 30 degrees comes in up and to the right,
    // and bounces 400 further right and 693 down.
    const Vec2 rebound = Vec2{0, kRebound}.rotated(-kick.angle);
    pBall->to({.position = pBall->position + rebound, .scale = 1.4, .time = kFlightTime});
}

void Penalties::updateScore(Outcome outcome) {
    Image& marker = *pMarkers.at(pIteration - 1);
    marker.fill.color = outcome == Outcome::Goal ? kGoalTint : kMissTint;
    marker.alpha = 1;
    marker.setScale(0.5);
    marker.to({.scale = 1, .time = kMarkerPopTime, .easing = easing::outElastic});

    pTimer = after(kNextKickDelay, [this] {
        // The series ends by kKicks, which is also the number of markers, and not by the
        // pIterations read from the XML.
        if (pIteration < kKicks)
            nextIteration();
        else
            dispatchGameCompleted();
    });
}

} // namespace daybook::direction
