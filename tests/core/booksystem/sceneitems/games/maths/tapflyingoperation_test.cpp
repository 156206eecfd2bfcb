/*
 * Tests the flying sums game of the day book, in which balloons carrying numbers drift past and
 * the one with the result has to be tapped. Some tests follow real flights, others use lineUp to
 * halt the balloons at known places and hand out right and wrong values. Verdicts are read from
 * the recorded events, whose exact order shows which taps were judged and which fell into a pause.
 * Data faults are tried last.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/flyingsums.hpp"

namespace daybook::maths {
namespace {

using testing::ElementsAre;

class FlyingSumsTest : public BookGameTest {
protected:
    FlyingSumsTest() : BookGameTest("day") {}

    void begin() {
        enterGame("day", "flyingsums");
        recordEvents();
    }
    std::vector<Ref<maths::Flyer>> flyers() { return findAll<maths::Flyer>(); }

    /// Stops the first flyers in a row, `gap` apart, and gives each the result or a wrong number.
    std::vector<Ref<maths::Flyer>> lineUp(double gap, const std::vector<bool>& areRight) {
        begin();
        // Waits for exactly one balloon per flag, so that the loop below can index both lists
        // alike.
        waitUntil([&] { return flyers().size() == areRight.size(); });
        const auto all = flyers();
        // The first balloon's value serves as the result of the round. It is copied before the
        // loop, which may overwrite it with "0".
        const std::string result = all[0]->pValue;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The flight has to be cancelled before the position is set, or its next step would
            // move the balloon away again.
            all[i]->cancelTweens();
            all[i]->position = {400 + gap * static_cast<double>(i), 500};
            all[i]->pValue = areRight[i] ? result : "0";
        }
        return all;
    }
};

TEST_F(FlyingSumsTest, IsPlayedPastAWrongTapToItsEndAndAgain) {
    begin();
    EXPECT_TRUE(heard("en/flyingsums.mp3"));
    const Vec2 wrong = centerOf(waitForBalloon(*this, false));
    tap(wrong);
    // The place was taken once, so this hits the balloon that is already struck, which must not be
    // judged twice.
    tap(wrong);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    wait(700ms);
    snap("sinking");
    playFlyingSums(*this);
    EXPECT_TRUE(isCompleted("day", "flyingsums"));
    EXPECT_FALSE(isCompleted("day", "additions"));

    pressReplay();
    EXPECT_THAT(flyers(), ElementsAre()) << "none of the last game is left hanging";
    wait(2s);
    EXPECT_FALSE(shows("taphint"));
    playFlyingSums(*this);
    pressOverlayBack();
}

TEST_F(FlyingSumsTest, TheHintRidesWithTheResultUntilItIsCaught) {
    begin();
    const auto hint = waitFor("taphint");
    const auto first = flyers().at(0);
    wait(5s);
    EXPECT_LT(distance(hint->position, first->position + Vec2{0, 50}), 1);
    // A Ref turns false once its object is gone, which marks the end of the flight. The hint
    // outlives it and goes on with a later balloon that carries the result.
    waitUntil([&] { return !first; }, 15s, "the end of the first flight");

    // Inside this stretch the balloon has come well into view, so a tap at the hint's place can
    // catch it.
    waitUntil([&] { return hint->position.x > 300 && hint->position.x < 400; });
    tap(hint->localToContent());
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
    EXPECT_FALSE(hint);

    expectSilenceAfterLeaving();
    EXPECT_THAT(flyers(), ElementsAre());
}

TEST_F(FlyingSumsTest, WrongTapsJustBeforeARightOneDoNotCutThePauseShort) {
    // The balloons stand at x 400, 620, 840 and 1060. The third tap ends the round; the fourth
    // would be right too, but a second later the pause must still hold, so it adds no event.
    const auto all = lineUp(220, {false, false, true, true});
    for (int i = 0; i < 3; ++i)
        tap(all[i]->pText);
    wait(1s);
    tap(all[3]->pText);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameKO", "gameIterationOK"));
}

TEST_F(FlyingSumsTest, TheResultIsCaughtThroughAWrongBalloonInFrontOfIt) {
    // With a gap of 0 both balloons share one place, and a single tap must reach them both: first
    // the wrong one, then the result behind it.
    tap(lineUp(0, {true, false})[0]->pText);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameIterationOK"));
}

TEST_F(FlyingSumsTest, EvenTheLowestFlightIsWhollyInSightOnAWideScreen) {
    // The screen is chosen before lineUp enters the game.
    options.screen = kScreen16x9;
    const auto all = lineUp(300, {true, false});
    all[0]->position.y = 350;
    all[1]->position.y = 850;
    snap("extremes");
    EXPECT_LT(all[1]->contentBounds().yMax, engine().screen().height());
}

TEST_F(FlyingSumsTest, AnExpressionIsAskedForWhereThePuzzleSaysSo) {
    enterChanged("flyingsums", [](XmlNode game) {
        withFirstPuzzle("resulttype", "operation")(game);
        // Raises the limit to leave plenty of sums large enough to be asked for as an expression;
        // very small results stay plain numbers.
        withFirstPuzzle("max", "99")(game);
    });
    recordEvents();
    wait(6s);
    const auto first = flyers().at(0);
    EXPECT_THAT(first->pText->text(), testing::MatchesRegex("[0-9]+[+][0-9]+"));
    tap(first->localToContent());
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

TEST_F(FlyingSumsTest, ReportsBadData) {
    const auto withFlyer = [](const char* attribute, const char* value) {
        // Copies both pointers, since the returned function runs after withFlyer has ended and
        // references to its parameters would dangle.
        return [=](XmlNode game) { game.child("objects").child("item").setProperty(attribute, value); };
    };
    expectEachReported("flyingsums", {{"at least 2", withFirstPuzzle("max", "1")},
                                      {"division", withFirstPuzzle("operations", "division")},
                                      {"minspeed", withFirstPuzzle("minspeed", "fast")},
                                      {"fontsize", withFlyer("fontsize", "large")},
                                      {"colour", withFlyer("color", "blue")}});

    enterChanged("flyingsums", [](XmlNode game) {
        game.child("objects").child("item").setProperty("skeletonfile", "airship.json");
    });
    // The skeleton is tested apart from the other faults, with time for balloons to be launched
    // before the error is expected.
    wait(5s);
    expectErrorAndWayBack("flyingsums", "airship");
}

} // namespace
} // namespace daybook::maths
