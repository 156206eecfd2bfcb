/*
 * Plays the tooth-brushing game from its entry to victory by drags, rubbing and tilt. Each step
 * ends by waiting, often for the panel or object that the next one touches, so the steps work only
 * in the order that playBrushTeeth gives them. Before the first step it makes one wrong drop.
 */
#include "support/play/brushteeth.hpp"

#include "specialgames/common/tiltslider.hpp"
#include "support/play/rubbing.hpp"

namespace daybook {
namespace brushteeth {
namespace {

void waitForPanel(AppTest& test, const char* panel) {
    test.waitFor(panel);
    test.wait(1s);
    test.snap(panel);
}

void rinse(AppTest& test) {
    // Asked once, so that the knob is let go at the end exactly when it was pressed here.
    const bool hasSlider = test.shows(kTiltKnobName);
    const Vec2 rest = hasSlider ? test.centerOf(kTiltKnobName) : Vec2{};
    if (hasSlider)
        test.down(rest);
    // Even swishes go to the plus side and odd ones to the minus side. Both are measured from the
    // rest position, so the knob doesn't drift.
    for (int swish = 0; swish < 9; ++swish) {
        const double side = swish % 2 == 0 ? 1 : -1;
        if (hasSlider)
            test.move(rest + Vec2{150 * side, 0}, 4);
        else
            test.tilt({0, 0.4 * side});
        test.wait(200ms);
        if (swish == 2)
            test.snap("rinsing");
    }
    if (hasSlider)
        test.up();
    else
        test.tilt({});
}

} // namespace

void handOver(AppTest& test) {
    test.drag("step1smallbrush1", "brushplaceholder");
    test.drag("step1smalltube1", "teethpasteplaceholder");
    test.wait(1300ms);
    test.snap("holding");
    waitForPanel(test, "step2");
}

void squeeze(AppTest& test) {
    const Vec2 tube = test.centerOf("tubefront1");
    test.down(tube);
    // Both strokes start from the tube's first centre, so the finger ends 200 to the left. It
    // stays down while the picture is taken.
    test.move(tube - Vec2{100, 0}, 5);
    test.snap("squeezing");
    test.move(tube - Vec2{200, 0}, 5);
    test.up();
    test.wait(1500ms);
    test.snap("squeezed");
    waitForPanel(test, "step3");
}

void brush(AppTest& test) {
    rubAway(test, "bigbrush1", "dirt");
    test.wait(1500ms);
    test.snap("brushed");
    waitForPanel(test, "step4");
}

void drink(AppTest& test) {
    test.drag("glass", "smile");
    test.wait(2200ms);
    test.snap("drinking");
    test.waitFor("rinse");
    test.wait(1s);
}

} // namespace brushteeth

void playBrushTeeth(JourneyTest& test) {
    test.wait(700ms);
    test.snap("start");
    test.drag("step1smalltube1", "brushplaceholder"); // The wrong paw.
    test.wait(600ms);
    for (const auto step :
         {brushteeth::handOver, brushteeth::squeeze, brushteeth::brush, brushteeth::drink, brushteeth::rinse})
        step(test);
    test.wait(2s);
    test.snap("clean");
    test.waitForVictory();
}

} // namespace daybook
