/*
 * Plays bath time from shower to pyjamas. Each step uses its thing and then waits for the sound
 * that asks for the next, so the steps only work in their order. As heard sounds are kept, each
 * step waits for a different file.
 */
#include "support/play/bathtime.hpp"

#include "support/play/rubbing.hpp"

namespace daybook {
namespace bathtime {

void shower(AppTest& test) {
    test.tap("shower");
    test.wait(2s);
    test.snap("shower");
    test.waitForSound("bathtime_soap.mp3");
}

void soap(AppTest& test) {
    test.drag("soap", test.centerOf("firstbramsey") + Vec2{150, -200});
    test.wait(2s);
    test.snap("soap");
    test.waitForSound("bathtime_sponge.mp3");
}

void scrub(AppTest& test) {
    rubAway(test, "sponge", "dirt");
    test.waitForSound("bathtime_shower2.mp3");
}

void rinse(AppTest& test) {
    test.wait(2s);
    test.snap("lathered");
    test.tap("shower2");
    test.waitForSound("bathtime_towel.mp3");
    test.wait(1s);
    test.snap("dripping");
}

void dry(AppTest& test) {
    rubAway(test, "towel", "bramseywater");
    test.waitForSound("bathtime_pijama.mp3");
}

} // namespace bathtime

void playBathTime(JourneyTest& test) {
    // Drops sounds from before this game, which could otherwise satisfy the waits of the steps at
    // once.
    test.takeSounds();
    test.wait(500ms);
    test.snap("start");
    test.drag("sponge", "firstbramsey"); // Not yet its turn.
    for (const auto step :
         {bathtime::shower, bathtime::soap, bathtime::scrub, bathtime::rinse, bathtime::dry})
        step(test);
    test.wait(2s);
    test.snap("dry");
    test.drag("pijama", "secondbramsey");
    test.wait(1200ms);
    test.snap("dressed");
    test.waitForVictory();
}

} // namespace daybook
