#include "support/play/flyingsums.hpp"

#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"
#include "engine/scene/scenemanager.hpp"

namespace daybook {
namespace {

std::string resultShown(JourneyTest& t) {
    const std::string text = t.find("operation").as<Group>()->children().back().as<Text>()->text();
    std::size_t sign = 0;
    const int first = std::stoi(text, &sign);
    return std::to_string(first + std::stoi(text.substr(sign)));
}

} // namespace

void leadOnToFlyingsums(JourneyTest& t) {
    const auto button = t.find("flyingsums");
    t.tap(button);
    t.waitUntil(
        [&] { return !button && t.shows("flyingsums/sky.jpg") && !t.engine().scenes().isChanging(); });
}

Ref<Text> waitForBalloon(JourneyTest& t, bool right) {
    const std::string result = resultShown(t);
    Ref<Text> found;
    const auto hasCome = [&] {
        const auto flyers = t.findAll<maths::Flyer>();
        for (auto flyer = flyers.begin(); flyer != flyers.end(); ++flyer) {
            const auto number = (*flyer)->pText;
            const Vec2 at = t.centerOf(number);
            const bool isCovered = std::any_of(flyer + 1, flyers.end(), [&](const auto& later) {
                return later->contentBounds().overlaps(number->contentBounds());
            });
            if (number->visible && (number->text() == result) == right && at.x > 700 && at.x < 1100 &&
                !isCovered)
                found = number;
        }
        return bool(found);
    };
    t.waitUntil(hasCome, 120s, "a balloon");
    return found;
}

void playFlyingsums(JourneyTest& t) {
    for (int round = 1; round <= 10 && t.overlay().empty(); ++round) {
        const auto number = waitForBalloon(t, true);
        t.snap("flying");
        t.tap(number);
        t.wait(500ms);
        t.snap("caught");
        t.wait(2200ms);
    }
    t.waitForVictory();
}

} // namespace daybook
