/*
 * Takes an apple from the fridge, cuts it at the knife's station and feeds what was cut to the
 * character back in the kitchen.
 */
#include "support/play/deredadovevi.hpp"

#include "specialgames/deredadovevi/character.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook {

void playDeredadovevi(JourneyTest& test) {
    test.snap("kitchen");
    test.tap("fridgestrip");
    test.wait(400ms);
    // Kept so that this apple can be told from the cut pieces, which have the same name.
    const auto inFridge = test.find("food/apple.png");
    test.tap(inFridge);
    test.wait(1s);
    test.snap("fridge");

    test.tap("actionsstrip");
    test.wait(400ms);
    test.snap("appliances");
    test.tap("knife");
    test.waitForScene(kitchen::kCutScene);
    test.wait(1s);
    const Vec2 apple = test.centerOf("food/apple.png");
    test.drag(apple + Vec2{-120, -30}, apple + Vec2{120, 50}, 12);
    test.wait(200ms);
    test.snap("cut");
    test.tap("stationback");
    test.waitForScene(kitchen::kKitchenScene);
    test.wait(2s);

    const auto character = test.findAll<kitchen::Character>().at(0);
    // The list is made once, before feeding. A piece whose turn comes while the character is busy
    // is left uneaten.
    for (const auto& half : test.findAll("food/apple.png"))
        if (half != inFridge && character->isIdle()) {
            test.drag(half, character->mouth());
            test.waitForSound("crunch.mp3");
        }
    test.wait(1s);
    test.snap("eaten");
}

} // namespace daybook
