/*
 * Works out the sum on the screen, waits for a balloon with a fitting number in easy reach, and
 * taps it, round after round.
 */
#include "support/play/flyingsums.hpp"

#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"
#include "support/play/rounds.hpp"

namespace daybook {
namespace {

std::string resultShown(JourneyTest& test) {
    const std::string text = test.find("operation").as<Group>()->children().back().as<Text>()->text();
    std::size_t sign = 0;
    // Reads the first number and notes where it ended. The rest keeps its sign: "7-3" gives 7 and
    // "-3", which add up to 4.
    const int first = std::stoi(text, &sign);
    return std::to_string(first + std::stoi(text.substr(sign)));
}

} // namespace

Ref<Text> waitForBalloon(JourneyTest& test, bool right) {
    const std::string result = resultShown(test);
    Ref<Text> found;
    const auto hasCome = [&] {
        const auto flyers = test.findAll<maths::Flyer>();
        for (auto flyer = flyers.begin(); flyer != flyers.end(); ++flyer) {
            const auto number = (*flyer)->pText;
            const Vec2 at = test.centerOf(number);
            // A flyer later in the list counts as lying on top, where it could take the touch
            // meant for this number.
            const bool isCovered = std::any_of(flyer + 1, flyers.end(), [&](const auto& later) {
                return later->contentBounds().overlaps(number->contentBounds());
            });
            // The search goes on after a match, so the last one that fits is taken.
            if (number->visible && (number->text() == result) == right && at.x > 700 && at.x < 1100 &&
                !isCovered)
                found = number;
        }
        return bool(found);
    };
    test.waitUntil(hasCome, 120s, "a balloon");
    return found;
}

void playFlyingSums(JourneyTest& test) {
    playRounds(test, [&] {
        const auto number = waitForBalloon(test, true);
        test.snap("flying");
        test.tap(number);
    });
}

} // namespace daybook
