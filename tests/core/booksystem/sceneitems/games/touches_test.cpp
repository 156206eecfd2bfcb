// Only where a game's rules say so does a touch on one of its pieces stop there. The rest go on to what lies
// below, and the app hears of those that nothing else takes.
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "support/journey.hpp"
#include "support/play/recycling.hpp"

namespace daybook {
namespace {

using Phase = Touch::Phase;
using GameTouches = JourneyTest;

TEST_F(GameTouches, APieceLetsTheWholeTouchGoOn) {
    const struct {
        const char* book;
        const char* game;
        bool hasPlayButton;
        std::function<Spot(AppTest&)> piece;
    } cases[] = {
        {"dawn", "clock", true, [](AppTest&) { return Spot("hourshand.png"); }},
        {"day", "series", false, [](AppTest&) { return Spot("sourceItemImage1"); }},
        {"sunset", "pong", false, [](AppTest&) { return Spot("userpusher.png"); }},
        {"sunset", "recycling", false, [](AppTest& test) { return Spot(litter(test).at(0)); }},
        {"sunset", "kites", false, [](AppTest&) { return Spot("kites/buttonbg.png"); }},
        {"sunset", "penalties", true, [](AppTest&) { return Spot("ball"); }},
        {"sunset", "sorting", false, [](AppTest&) { return Spot("cow.png"); }},
        {"night", "paintandcolor", false, [](AppTest&) { return Spot("paintandcolor/paint.png"); }},
    };
    for (const auto& [book, game, hasPlayButton, piece] : cases) {
        SCOPED_TRACE(game);
        enterGame(book, game);
        if (hasPlayButton)
            pressPlayButton();
        wait(1700ms);
        std::vector<Phase> heard;
        Owner ear(engine());
        ear.listen(engine().input().touched, [&](const Touch& touch) { heard.push_back(touch.phase); });
        const Vec2 at = centerOf(piece(*this));
        down(at);
        move(at + Vec2{4, 4});
        up();
        EXPECT_THAT(heard, testing::ElementsAre(Phase::Began, Phase::Moved, Phase::Ended));
        pressBackButton();
    }
}

} // namespace
} // namespace daybook
