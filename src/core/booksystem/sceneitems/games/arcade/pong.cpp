/*
 * Runs a table duel as a small state machine driven by timers and a frame handler. customStartGame
 * enters UserToServe; awaitServe waits while the puck rides on the server's pusher, then a serve
 * state gives it a velocity and play begins. In Playing, onEnterFrame moves the puck, tests
 * pushers and goals, and lets the computer follow. A goal stops the frame work through pActive,
 * and after a pause nextPoint sends the computer home and gives the serve to the side that scored.
 * When a score reaches pScoreToWin, pGameFinished blocks further drags and the result is
 * dispatched.
 */
#include "core/booksystem/sceneitems/games/arcade/pong.hpp"

#include "core/app.hpp"
#include "core/coreinit.hpp"
#include "core/libs/instructions/drag.hpp"
#include "engine/input/drag.hpp"

#include <algorithm>

namespace daybook::arcade {
namespace {

constexpr Size kPusherReach{80, 100};
constexpr Vec2 kPusherImageOffset{0, 35};
constexpr Bounds kTouchArea{700, 0, 1366, 960};
constexpr Vec2 kHintStroke{0, -200};
constexpr double kPuckTop = 290;
constexpr double kPuckBottom = 810;
constexpr double kPusherTop = 345;
constexpr double kPusherBottom = 800;

/// The fan in which the child's shots leave, in degrees clockwise from the right.
constexpr int kLowestShot = 120;
// At either end of the fan the puck still covers 10 of its 20 pixels a frame sideways, since the
// cosine of 120 and of 240 degrees is -0.5.
constexpr int kHighestShot = 240;
/// The computer's serves keep within this of straight ahead.
constexpr int kServeSpread = 60;

// The computer's speed, in per cent of the puck's: it is quick to meet a serve, and slow after that.
constexpr int kPaceAtServe = 70;
constexpr int kSlowestPace = 20;
constexpr int kQuickestPace = 50;

constexpr Duration kServeWait = 1000ms;
constexpr Duration kGoalPause = 2000ms;
constexpr Duration kHomingDelay = 1000ms;
constexpr Duration kHomingTime = 300ms;
constexpr double kScorePopScale = 0.2;
constexpr Duration kScorePopTime = 700ms;

// Angles grow clockwise, so 0 to 60 leaves to the right and downwards, and 300 to 360 to the right
// and upwards; an even draw picks between the two.
int drawComputerServe(Random& random) {
    const int downwards = random.between(0, kServeSpread);
    return random.percentBelow(50) ? random.between(360 - kServeSpread, 360) : downwards;
}

} // namespace

bool Pong::Pusher::touches(Vec2 puck) const {
    return isPointInside(puck, Bounds::around(position, kPusherReach));
}

void Pong::Score::show(int number) {
    pNumber = number;
    text->setText(std::to_string(number));
}

// Building

void Pong::build() {
    pComputerPusher = addPusher(pItemXML.requireChild("computerpusher"));
    pUserPusher = addPusher(pItemXML.requireChild("userpusher"));
    addTouchArea();

    const XmlNode puck = pItemXML.requireChild("puck");
    pPuck = pGameGroup->addAt<Puck>(pUserPusher->position, file(fileNameOf(puck)),
                                    Size{puck.requireNumber("width"), puck.requireNumber("height")});

    pComputerScore = addScore(pItemXML.requireChild("computerscore"));
    pUserScore = addScore(pItemXML.requireChild("userscore"));

    const Vec2 home = pUserPusher->pHome;
    pDragInstructions =
        newDragHint(*pGameGroup, {.from = home, .to = home + kHintStroke, .backvisible = true});
    pDragInstructions->startAnimation();
    onFrame([this] { onEnterFrame(); });
}

Ref<Pong::Pusher> Pong::addPusher(const XmlNode& xml) const {
    const auto pusher = pGameGroup->addAt<Pusher>(leftTopOf(xml));
    // Kept because the computer's pusher moves away from it: sendComputerHome and moveComputer
    // both lead back here.
    pusher->pHome = pusher->position;
    addImage(*pusher, xml)->position = kPusherImageOffset;
    return pusher;
}

void Pong::addTouchArea() {
    pTouchArea = pGameGroup->addAt<TouchArea>(kTouchArea.center(), kTouchArea.size());
    onHold(*pTouchArea, {.when = [this] { return !pGameFinished; },
                         .onPress = [this](const Touch& touch) { pTouchY = touch.position.y; },
                         .onMove = [this](const Touch& touch) { onPusherTouch(touch); },
                         .consumes = false});
}

Pong::Score Pong::addScore(const XmlNode& xml) const {
    const TextStyle style{.font = xml.attribute("font", ""), .fontSize = xml.requireNumber("fontsize")};
    const auto text = pDisplayGroup->addAt<Text>(leftTopOf(xml) - kDesignCanvas.center(), "0", style,
                                                 hex2rgb(xml.requireAttribute("color")));
    text->name = xml.name();
    text->anchor.y = 0;
    return {text};
}

// Serving

void Pong::customStartGame() {
    pPuck->position = pUserPusher->position;
    sendComputerHome(0ms);
    pGameFinished = false;
    resetScore();
    enterState(State::UserToServe);
}

void Pong::resetScore() {
    pUserScore.show(0);
    pComputerScore.show(0);
}

void Pong::enterState(State state) {
    pState = state;
    processState();
}

void Pong::processState() {
    switch (pState) {
    case State::UserToServe:
        // With a ball speed of 20 this is 14 pixels a frame; once the child returns the puck,
        // returnPuck draws a new speed between 4 and 10.
        pComputerPusher->pSpeed = pBallSpeed * kPaceAtServe / 100;
        return awaitServe(State::UserServe);
    case State::ComputerToServe: return awaitServe(State::ComputerServe);
    case State::UserServe: return serve(random().between(kLowestShot, kHighestShot));
    case State::ComputerServe: return serve(drawComputerServe(random()));
    default: return;
    }
}

void Pong::awaitServe(State serve) {
    pActive = true;
    pPuck->visible = true;
    pTimer = after(kServeWait, [this, serve] { enterState(serve); });
}

void Pong::serve(double angle) {
    pPuck->pVelocity = Vec2{pBallSpeed, 0}.rotated(angle);
    pState = State::Playing;
}

void Pong::sendComputerHome(Duration delay, Callback then) {
    pComputerPusher->to({.y = pComputerPusher->pHome.y,
                         .time = kHomingTime,
                         .delay = delay,
                         .easing = easing::outQuad,
                         .onComplete = std::move(then)});
}

// The rally

void Pong::onPusherTouch(const Touch& touch) {
    double& y = pUserPusher->position.y;
    // The pusher moves by the finger's change rather than to the finger, so it doesn't jump on a
    // press: a touch from 500 to 520 takes it from 400 to 420.
    y = std::clamp(y + touch.position.y - pTouchY, kPusherTop, kPusherBottom);
    // Updated even at a limit, so that the pusher leaves the limit as soon as the finger turns
    // back.
    pTouchY = touch.position.y;
    pDragInstructions->hide();
}

void Pong::onEnterFrame() {
    if (pGameFinished || !pActive)
        return;
    if (pState == State::UserToServe) {
        pPuck->position = pUserPusher->position;
    } else if (pState == State::ComputerToServe) {
        pPuck->position = pComputerPusher->position;
    } else if (pState == State::Playing) {
        movePuck();
        meetPushersAndGoals();
    }
    // Asked again because a goal in this very frame has changed the state to Score.
    if (pState == State::Playing)
        moveComputer();
}

void Pong::movePuck() {
    pPuck->position += pPuck->pVelocity;
    const double onTable = std::clamp(pPuck->position.y, kPuckTop, kPuckBottom);
    if (onTable != pPuck->position.y) {
        // Put back on the edge before turning: at 295 with -10 the puck would reach 285, so it
        // lands on 290 and leaves with +10.
        pPuck->position.y = onTable;
        pPuck->pVelocity.y *= -1;
    }
}

void Pong::meetPushersAndGoals() {
    const Vec2 puck = pPuck->position;
    // The direction is tested too, since a puck that has just bounced can still be within reach
    // and would otherwise be turned again on the next frame.
    if (pPuck->pVelocity.x < 0 && pComputerPusher->touches(puck)) {
        playSound("shoot");
        pPuck->pVelocity.x *= -1;
    } else if (pPuck->pVelocity.x > 0 && pUserPusher->touches(puck)) {
        playSound("shoot");
        returnPuck();
    } else if (puck.x > kDesignCanvas.width) {
        react("wrong");
        scoreGoal(Side::Computer);
    } else if (puck.x < 0) {
        react("ok");
        scoreGoal(Side::User);
    }
}

/// The higher on the pusher the puck is met, the higher it leaves.
void Pong::returnPuck() {
    // 0.5 is a hit level with the pusher and goes straight back at 180 degrees; 25 pixels higher
    // gives 0.75 and 210 degrees, which is up and to the left.
    const double height = (pUserPusher->position.y - pPuck->position.y) / kPusherReach.height + 0.5;
    serve(kLowestShot + (kHighestShot - kLowestShot) * height);
    pComputerPusher->pSpeed = pBallSpeed * random().between(kSlowestPace, kQuickestPace) / 100;
}

void Pong::moveComputer() {
    Pusher& pusher = *pComputerPusher;
    const double target = pPuck->pVelocity.x < 0 ? pPuck->position.y : pusher.pHome.y;
    // Covers the whole gap when it is shorter than one step, so the pusher doesn't shake about its
    // target: at speed 14 a gap of 30 closes by 14, one of 5 by 5.
    pusher.position.y += std::clamp(target - pusher.position.y, -pusher.pSpeed, pusher.pSpeed);
}

// Goals

void Pong::scoreGoal(Side scorer) {
    pState = State::Score;
    pActive = false;
    playSound(scorer == Side::User ? "goal" : "losegame");

    Score& score = scorer == Side::User ? pUserScore : pComputerScore;
    score.show(score.pNumber + 1);
    score.text->setScale(kScorePopScale);
    score.text->to({.scale = 1, .time = kScorePopTime, .easing = easing::outElastic});

    pPuck->visible = false;
    pPuck->pVelocity = {};

    if (score.pNumber < pScoreToWin) {
        pTimer = after(kGoalPause, [this, scorer] { nextPoint(scorer); });
        return;
    }
    pGameFinished = true;
    pTouchArea->releaseFocus();
    pTimer =
        after(kGoalPause, [this, scorer] { dispatchGameCompleted({.defeat = scorer == Side::Computer}); });
}

void Pong::nextPoint(Side scorer) {
    // pActive is still false here, so moveComputer doesn't pull against this movement.
    sendComputerHome(kHomingDelay, [this, scorer] {
        enterState(scorer == Side::User ? State::UserToServe : State::ComputerToServe);
    });
}

} // namespace daybook::arcade
