/*
 * Plays breakfast in three scenes: slicing fruit, filling the bowl and setting the table. goOnTo
 * links them by tapping the play button that ends a stage and waiting for the next scene. The
 * helpers below do single actions and build the file names from a bare name.
 */
#include "support/play/breakfast.hpp"

#include "specialgames/breakfast/stage.hpp"
#include "specialgames/common/tiltslider.hpp"

namespace daybook {
namespace {

void goOnTo(AppTest& test, const char* scene) {
    test.waitFor("playbutton_big.png");
    test.wait(2500ms);
    test.snap("stage-done");
    test.tap("playbutton_big.png");
    test.waitForScene(scene);
}

void sliceFruit(AppTest& test) {
    test.wait(1s);
    test.snap("fruit-start");
    for (const char* name : {"pear", "strawberry", "apple", "banana", "apple"}) {
        const auto fruit = layOnTable(test, name);
        test.snap("fruit-on-table");
        swipeAcross(test, fruit);
        test.snap("fruit-cut");
    }
    goOnTo(test, breakfast::kMilkAndCerealsScene);
}

void fillBowl(AppTest& test) {
    test.wait(1s);
    test.snap("bowl-start");
    for (const char* recipient : {"milkbox2", "cerealsbox1", "cerealsbox4"}) {
        bringOverBowl(test, recipient);
        test.snap("bowl-chosen");
        tiltTo(test, 110);
        test.wait(2800ms);
        test.snap("bowl-pouring");
        // Once the play button has come, it grows over the desktop's disc, and is what a child touches next.
        if (!test.engine().device().isSimulator() || !test.shows("playbutton_big.png"))
            tiltTo(test, 0);
    }
    goOnTo(test, breakfast::kSetTheTableScene);
}

void setTheTable(AppTest& test) {
    test.wait(1s);
    test.snap("table-start");
    // First the glass goes to the napkin's place; the loop then lays it at its own.
    test.drag("glass.png", "napkinreference.png");
    test.wait(300ms);
    for (const char* thing : {"plate", "glass", "fruit", "napkin", "cereals", "cutlery"}) {
        test.snap("table");
        layThing(test, thing);
    }
    test.wait(1300ms);
    test.snap("table-set");
}

} // namespace

Ref<DisplayObject> layOnTable(AppTest& test, const std::string& fruit) {
    // Presses the backmost object of that name. The topmost one is looked up with the finger down,
    // and this is the one returned for the cut.
    test.down(test.findAll(fruit + ".png").at(0));
    const auto copy = test.find(fruit + ".png");
    test.move(test.screenCenter() + Vec2{60, 150}, 8);
    test.wait(400ms);
    test.up();
    test.wait(1500ms);
    return copy;
}

void swipeAcross(AppTest& test, const Ref<DisplayObject>& fruit) {
    // The swipe passes through the fruit's position, from 140 left of it to 140 right: 280 in 28
    // frames, or 10 a frame.
    test.drag(fruit->position - Vec2{140, 0}, fruit->position + Vec2{140, 0}, 28);
}

void bringOverBowl(AppTest& test, const std::string& recipient) {
    test.tap(recipient + ".png");
    test.waitFor(recipient + "front.png");
}

void tiltTo(AppTest& test, double angle) {
    // Off the simulator the angle becomes gravity, 110 giving -110 / 180, about -0.61.
    if (!test.engine().device().isSimulator())
        return test.tilt({0, -angle / 180});
    const Vec2 knob = test.centerOf(kTiltKnobName);
    // On the simulator the knob is dragged straight up or down instead: angle 0 lies at y 200, 120
    // at 400, and 110 at about 383.
    test.drag(knob, Vec2{knob.x, 200 + angle / 120 * 200}, 2);
}

void layThing(AppTest& test, const std::string& thing) {
    test.drag(thing + ".png", thing + "reference.png");
    test.wait(300ms);
}

void playBreakfast(JourneyTest& test) {
    sliceFruit(test);
    fillBowl(test);
    setTheTable(test);
    test.waitForVictory();
}

} // namespace daybook
