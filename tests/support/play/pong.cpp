#include "support/play/pong.hpp"

namespace daybook {
namespace {

constexpr int kMostGoals = 9;
/// In frames.
constexpr int kLongestRally = 10'000;

/// Keeps the pusher at the height that `wanted` gives for the puck's, both on the stage.
void steerUntilGoal(AppTest& test, const std::function<double(double puck)>& wanted) {
    const auto puck = test.findEvenHidden("pong/puck.png");
    const Group& pusher = *test.find("userpusher.png")->parent();
    const std::string before = pongScore(test);
    Vec2 finger = pusher.localToContent();
    test.down(finger);
    for (int frame = 0; frame < kLongestRally && pongScore(test) == before; ++frame) {
        finger.y += std::clamp(wanted(puck->position.y), 345.0, 800.0) - pusher.position.y;
        test.move(finger);
    }
    test.up();
}

std::string goalsOf(AppTest& test, const std::string& side) {
    return test.find(side + "score").as<Text>()->text();
}

} // namespace

std::string pongScore(AppTest& test) {
    return goalsOf(test, "user") + ":" + goalsOf(test, "computer");
}

void meetThePuck(AppTest& test) {
    // Off the middle of the pusher, the puck leaves too steeply for the computer.
    steerUntilGoal(test, [](double puck) { return puck < 550 ? puck + 25 : puck - 25; });
}

void dodgeThePuck(AppTest& test) {
    steerUntilGoal(test, [](double puck) { return puck < 550 ? 800 : 345; });
}

void playPong(JourneyTest& test) {
    test.wait(1200ms);
    test.snap("start");
    dodgeThePuck(test);
    test.wait(800ms);
    test.snap("goal");
    for (int goal = 0; goal < kMostGoals && goalsOf(test, "user") != "5"; ++goal)
        meetThePuck(test);
    test.wait(1s);
    test.snap("end");
    test.waitForVictory();
}

} // namespace daybook
