/*
 * Follows each hider from the stump into its pot, remembers that pot while the pots are mixed, and
 * taps it or the other one.
 */
#include "support/play/hideandseek.hpp"

namespace daybook {
namespace {

constexpr double kLawnTop = 360;

} // namespace

Pots watchHiding(AppTest& test) {
    // Above the lawn's top means a smaller y, so a hider that is already down among the pots isn't
    // taken for a new one.
    const auto isOnTheStump = [&] {
        return test.shows("hider") && test.find("hider")->position.y < kLawnTop;
    };
    test.waitUntil(isOnTheStump, AppTest::kPatience, "a new hider");
    const auto hider = test.find("hider");
    test.waitUntil([&] { return hider->alpha == 0; }, AppTest::kPatience, "the hider's vanishing");

    Pots pots;
    // Must come before the mixing, while the right pot still lies within 1 of the hider's place.
    // The references stay with their pots as these move.
    for (const auto& pot : test.findAll("hidingplace"))
        (distance(pot->position, hider->position) < 1 ? pots.right : pots.wrong) = pot;
    test.wait(1500ms);
    return pots;
}

void playHideAndSeek(JourneyTest& test) {
    test.pressPlayButton();
    test.wait(600ms);
    test.snap("start");
    test.tap(watchHiding(test).wrong);
    test.wait(1s);
    test.snap("wrong");
    for (int round = 1; round <= 5; ++round) {
        const Pots pots = watchHiding(test);
        if (round == 4)
            test.snap("mixed");
        test.tap(pots.right);
    }
    test.wait(500ms);
    test.snap("end");
    test.waitForVictory();
}

} // namespace daybook
