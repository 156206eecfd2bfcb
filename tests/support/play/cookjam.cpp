/*
 * Plays jam making through its scenes: a fruit is cut, the pot filled and stirred, and the jar
 * filled, closed and labelled. Each stage leaves the game where the next begins, at a new scene or
 * a hint, so playCookJam must keep their order. Swipes and stirs repeat until the game shows that
 * it has had enough.
 */
#include "support/play/cookjam.hpp"

#include "specialgames/common/sliceable.hpp"
#include "specialgames/common/tiltslider.hpp"
#include "specialgames/cookjam/stage.hpp"

namespace daybook {
namespace cookjam {
namespace {

// These limits end the loops when the game never moves on, and the call after the loop then meets
// the missing button or scene.
constexpr int kMostSwipes = 150;
constexpr int kMostStirs = 120;

void cutFruit(JourneyTest& test, const std::string& fruit) {
    test.wait(600ms);
    test.snap("bowls");
    test.tap("bowl_" + fruit + ".png");
    test.wait(2500ms);
    test.snap("fruit");
    for (int swipe = 0; swipe < kMostSwipes && !test.shows("playbutton_big.png"); ++swipe)
        sliceLargestFruit(test);
    test.wait(700ms);
    test.snap("cut");
    test.tap("playbutton_big.png");
    test.waitForScene(kPreparePotScene);
}

void stirPot(JourneyTest& test) {
    const Vec2 middle = test.centerOf("spoon.png");
    test.down(middle);
    // The finger stays down and swings 150 to either side of the spoon's first centre until the
    // scene changes. The picture is taken at stir 80, if the pot still needs stirring by then.
    for (int stir = 0; stir < kMostStirs && test.scene() == kPreparePotScene; ++stir) {
        test.move(middle + Vec2{stir % 2 ? 150 : -150, 0});
        if (stir == kMostStirs * 2 / 3)
            test.snap("stirring");
    }
    test.up();
    test.waitForScene(kFillBoteScene);
}

void fillJar(JourneyTest& test, const std::string& fruit) {
    test.wait(500ms);
    test.snap("jar");
    tiltPot(test, -0.4);
    test.wait(4s);
    test.snap("pouring");
    test.waitFor("draghint");
    // The pot is held tilted until the hint appears, and levelled before the lid is dragged.
    tiltPot(test, 0);

    const Bounds jar = test.find("jarback.png")->contentBounds();
    test.drag("lid.png", {jar.center().x, jar.yMin});
    test.waitFor(fruit + "sticker.png");
    test.wait(1s);
    test.snap("labels");
    // The wrong label comes first. It differs from the right one for any fruit: blueberry gets
    // raspberry, and the others get blueberry.
    test.drag(fruit == "blueberry" ? "raspberrysticker.png" : "blueberrysticker.png", jar.center());
    test.wait(400ms);
    test.drag(fruit + "sticker.png", jar.center());
    test.wait(2s);
    test.snap("labelled");
}

} // namespace

void sliceLargestFruit(JourneyTest& test) {
    const auto fruits = test.findAll<Sliceable>();
    // The sign of an area depends on which way the outline runs, so only its size is compared. At
    // least one fruit must be on the screen.
    const auto largest = std::ranges::max(
        fruits, {}, [](const auto& fruit) { return std::abs(signedArea(fruit->outline())); });
    const Vec2 center = test.screenCenter();
    // On a low screen the back button lies above the rightmost fruit.
    test.down({std::min(largest->position.x, center.x + 400), center.y - 340});
    test.move(largest);
    test.move({largest->position.x, center.y + 300});
    test.up();
}

void fillPot(JourneyTest& test) {
    test.snap("pot");
    test.tap("bowlfront.png");
    test.wait(900ms);
    test.snap("tipping");
    test.waitFor("taphint");
    test.tap("sugar.png");
    test.wait(2200ms);
    test.snap("sugar");
    test.waitFor("draghint");
}

void tiltPot(JourneyTest& test, double gravityY) {
    if (!test.engine().device().isSimulator())
        return test.tilt({0, gravityY});
    // The goal is counted from the slider's rest and not from where the knob is now: -0.4 puts it
    // 160 to the left, and 0 brings it back.
    const Vec2 knobGoal = TiltSlider{}.rest + Vec2{gravityY * 400, 0};
    test.drag(kTiltKnobName, test.find("pot")->parent()->localToContent(knobGoal), 1);
}

} // namespace cookjam

void playCookJam(JourneyTest& test, const std::string& fruit) {
    cookjam::cutFruit(test, fruit);
    cookjam::fillPot(test);
    cookjam::stirPot(test);
    cookjam::fillJar(test, fruit);
    test.waitForVictory();
}

} // namespace daybook
