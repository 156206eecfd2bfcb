#include "support/play/deredadovevi.hpp"

#include "specialgames/deredadovevi/character.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook {

void playDeredadovevi(JourneyTest& t) {
    t.snap("kitchen");
    t.tap("fridgestrip");
    t.wait(400ms);
    const auto inFridge = t.find("food/apple.png");
    t.tap(inFridge);
    t.wait(1s);
    t.snap("fridge");

    t.tap("actionsstrip");
    t.wait(400ms);
    t.snap("appliances");
    t.tap("knife");
    t.waitForScene(kitchen::kCutScene);
    t.wait(1s);
    const Vec2 apple = t.centerOf("food/apple.png");
    t.drag(apple + Vec2{-120, -30}, apple + Vec2{120, 50}, 12);
    t.wait(200ms);
    t.snap("cut");
    t.tap("stationback");
    t.waitForScene(kitchen::kKitchenScene);
    t.wait(2s);

    const auto character = t.findAll<kitchen::Character>().at(0);
    for (const auto& half : t.findAll("food/apple.png"))
        if (half != inFridge && character->isIdle()) {
            t.drag(half, character->mouth());
            t.waitForSound("crunch.mp3");
        }
    t.wait(1s);
    t.snap("eaten");
}

} // namespace daybook
