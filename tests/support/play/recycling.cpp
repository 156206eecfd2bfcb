/*
 * Plays each round by picking up the loose pictures one after the other and letting go of them
 * over the bin whose picture shares their folder.
 */
#include "support/play/recycling.hpp"

#include "support/play/pictures.hpp"
#include "support/play/rounds.hpp"

namespace daybook {

std::vector<Ref<Image>> litter(AppTest& test) {
    auto things = picturesBelow(test, "books/sunset/recycling/");
    std::erase_if(things, [](const Ref<Image>& picture) {
        return picture->name.ends_with("/closed.png") || picture->name.ends_with("/open.png");
    });
    return things;
}

std::string binFor(const Image& thing) {
    return folderOf(thing) + "closed.png";
}

void playRecycling(JourneyTest& test) {
    playRounds(test, [&] {
        for (const auto& thing : litter(test)) {
            test.down(thing);
            // Stopping 110 above the bin's centre with the finger still down lets the snap show
            // the thing hovering.
            test.move(test.centerOf(binFor(*thing)) - Vec2{0, 110}, 6);
            test.snap("hovering");
            test.up();
            test.wait(400ms);
        }
    });
}

} // namespace daybook
