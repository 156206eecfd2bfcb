/*
 * Times each kick by the arrow: its lean decides when the ball is pressed, and its length when it
 * is let go.
 */
#include "support/play/penalties.hpp"

namespace daybook {

void takeKick(AppTest& test, double leastAngle, double mostAngle, double power) {
    const auto arrow = test.waitFor("arrow.png");
    // Only the size of the angle counts, so with 14 to 30 a lean of -20 will do as well as 20.
    test.waitUntil(
        [&] { return leastAngle <= std::abs(arrow->rotation) && std::abs(arrow->rotation) <= mostAngle; });
    test.down("ball");
    test.waitUntil([&] { return arrow->scale.y >= power; });
    test.up();
}

void scoreGoal(AppTest& test) {
    takeKick(test, 14, 30, 1.42);
}

void playPenalties(JourneyTest& test) {
    test.pressPlayButton();
    test.wait(300ms);
    test.snap("start");
    takeKick(test, 20, 30, 1);
    test.wait(400ms);
    test.snap("saved");
    takeKick(test, 0, 10, 2);
    // Kicks 1 and 2 were missed on purpose, which leaves eight goals.
    for (int kick = 3; kick <= 10; ++kick) {
        scoreGoal(test);
        test.wait(550ms);
        if (kick == 5)
            test.snap("goal");
    }
    test.wait(1s);
    test.snap("end");
    test.waitForVictory();
}

} // namespace daybook
