/*
 * Starts the race and presses the two pedals in turn until the crowd is heard or the time for the
 * longest race is used up.
 */
#include "support/play/bikerace.hpp"

namespace daybook {
namespace {

constexpr Duration kLongestRace = 19s;
// Finger down and finger up take a frame each.
constexpr Duration kTapTime = 2 * kFrameTime;
constexpr int kPressesToHalfway = 25;

} // namespace

void startBikeRace(AppTest& test) {
    test.takeSounds();
    test.tap("playbutton_big.png");
    test.waitForSound("bikerace_count2.mp3");
    test.wait(500ms);
    test.snap("countdown");
    test.waitForSound("bikeride.mp3");
}

void pressPedal(AppTest& test, int side) {
    // Only a file called exactly button.png matches, so playbutton_big.png does not shift the
    // indices.
    test.tap(test.findAll("button.png").at(side));
}

void pedalToTheFinish(AppTest& test, Duration pace) {
    // At 333 ms a press, 57 * 333 = 18981 is still below 19000, so at most 58 presses are made.
    for (int press = 0; press * pace < kLongestRace && !test.heard("crowd.mp3"); ++press) {
        pressPedal(test, press % 2);
        if (press == 2 || press == kPressesToHalfway)
            test.snap("racing");
        // The tap's own two frames are subtracted to keep the presses a pace apart, so the pace
        // must not be shorter than they are.
        test.wait(pace - kTapTime);
    }
}

void playBikeRace(JourneyTest& test) {
    test.snap("start");
    startBikeRace(test);
    pressPedal(test, 1); // out of turn
    pedalToTheFinish(test);
    test.snap("finish");
    test.wait(2s);
    test.snap("winner");
    test.waitForVictory();
}

} // namespace daybook
