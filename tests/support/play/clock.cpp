/*
 * Reads the hour from the label, drags the hand there and waits for the sound that judges the
 * answer. playClock answers wrongly once and then rightly five times.
 */
#include "support/play/clock.hpp"

namespace daybook {

int hourOnLabel(AppTest& test) {
    for (int hour = 1; hour < 12; ++hour)
        if (test.showsText(fmt::format("{}:00", hour)))
            return hour;
    throw Error("The clock's label shows no hour");
}

void turnHandTo(AppTest& test, double angle) {
    constexpr int kSteps = 20;
    const auto hand = test.find("hourshand.png");
    const Vec2 pivot = hand->parent()->localToContent(hand->position);
    // At rotation 0 the point held lies 140 straight above the pivot.
    const auto tipAt = [pivot](double turn) { return pivot + Vec2{0, -140}.rotated(turn); };
    const double start = hand->rotation;
    test.down(tipAt(start));
    // Equal steps lead along the dial: from 30 to 95 degrees, each is 3.25.
    for (int step = 1; step <= kSteps; ++step)
        test.move(tipAt(start + (angle - start) * step / kSteps));
    test.up();
    test.wait(400ms);
}

void checkClock(AppTest& test) {
    test.takeSounds();
    test.tap("checkbutton.png");
    test.waitUntil([&test] { return test.heard("yeey.mp3") || test.heard("gamewrong.mp3"); });
}

void setClock(AppTest& test) {
    turnHandTo(test, hourOnLabel(test) * 30 + 5);
    checkClock(test);
    test.wait(500ms);
    test.snap("right");
    test.wait(2100ms);
}

void playClock(JourneyTest& test) {
    test.pressPlayButton();
    test.wait(600ms);
    test.snap("start");
    // One hour too far: 3:00 gives 120 degrees, where 4 stands, while setClock would give 95.
    turnHandTo(test, hourOnLabel(test) * 30 + 30);
    checkClock(test);
    for (int hour = 0; hour < 5; ++hour)
        setClock(test);
    test.waitForVictory();
}

} // namespace daybook
