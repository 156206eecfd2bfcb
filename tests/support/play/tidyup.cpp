/*
 * Puts the things on the floor away one at a time, sweeps up the rubbish and then taps the three
 * pictures. The floor is read anew from the screen after each drop, so that the count proves the
 * drop worked.
 */
#include "support/play/tidyup.hpp"

#include "specialgames/tidyup/names.hpp"

namespace daybook {
namespace tidyup {

std::vector<Ref<FloorObject>> onTheFloor(AppTest& test) {
    auto objects = test.findAll<FloorObject>();
    // A thing counts as put away once it is anywhere but its exact starting position, so one that
    // is still on its way back is not listed.
    std::erase_if(objects, [](const auto& object) { return object->position != object->pOriginal; });
    return objects;
}

std::vector<Ref<DisplayObject>> rubbish(AppTest& test) {
    std::vector<Ref<DisplayObject>> bits;
    for (const auto& image : test.findAll<Image>())
        if (image->name.starts_with(kFolder.image("garbage/")))
            bits.push_back(image);
    return bits;
}

Vec2 placeOf(AppTest& test, const FloorObject& object) {
    return object.pFinal.value_or(test.centerOf("toyboxback.png"));
}

void putAway(AppTest& test, std::size_t leaving) {
    for (auto left = onTheFloor(test).size(); left > leaving; --left) {
        const auto object = onTheFloor(test).back();
        test.down(object);
        test.move(placeOf(test, *object) + Vec2{40, 0}, 3);
        test.up();
        test.wait(300ms);
        ASSERT_EQ(onTheFloor(test).size(), left - 1);
    }
}

void sweep(AppTest& test) {
    test.waitFor("draghint");
    test.wait(500ms);
    test.snap("broom");
    const Vec2 bristles = test.centerOf("broom.png") + Vec2{-25, 100};
    test.down(bristles);
    int swept = 0;
    for (const auto& bit : rubbish(test)) {
        // Once the pictures have been asked for, the remaining bits are passed over, but still
        // counted towards the snap at the fifteenth.
        if (bit && !test.heard("tidyup_pictures.mp3"))
            test.move(bit, 2);
        if (++swept == 15)
            test.snap("sweeping");
    }
    test.move(bristles);
    test.up();
    test.waitForSound("tidyup_pictures.mp3");
}

} // namespace tidyup

void playTidyUp(JourneyTest& test) {
    test.takeSounds();
    test.wait(600ms);
    test.snap("start");
    // The front thing is first dropped on a picture instead of its place. The wait after it
    // matters because putAway counts only what lies at its starting position.
    const auto wrong = tidyup::onTheFloor(test).back();
    test.drag(wrong, test.centerOf("picture1.png"));
    test.wait(400ms);
    tidyup::putAway(test, 7);
    test.snap("half");
    tidyup::putAway(test);
    tidyup::sweep(test);
    test.wait(1s);
    test.snap("pictures");
    for (const char* picture : {"picture2.png", "picture1.png", "picture3.png"})
        test.tap(picture);
    test.wait(4500ms);
    test.snap("tidy");
    test.waitForVictory();
}

} // namespace daybook
