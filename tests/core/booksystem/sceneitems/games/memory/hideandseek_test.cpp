/*
 * Plays the sunset book's hide-and-seek game, in which a figure hides in one of several pots that
 * then change places. watchHiding sits through a round and reports the right pot and a wrong one,
 * so the tests can guess on purpose. Every guess ends the round, and taps outside the guessing
 * phase must leave no event.
 */
#include "support/play/hideandseek.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace daybook::memory {
namespace {

using testing::ElementsAre;

class HideAndSeekTest : public BookGameTest {
protected:
    HideAndSeekTest() : BookGameTest("sunset") {}

    static Change firstPositions(int count) {
        return [count](XmlNode game) {
            // The postfix decrement compares the old value: with 1 the first position passes as 1
            // > 0 and the next fails at 0. The lambda must be mutable to count down its own copy.
            keepOnly(game.child("positions"), [left = count](const XmlNode&) mutable { return left-- > 0; });
        };
    }
};

TEST_F(HideAndSeekTest, IsPlayedAndReplayed) {
    enterGame("sunset", "hideandseek");
    EXPECT_TRUE(heard("speech/en/hideandseek.mp3"));
    playHideAndSeek(*this);
    EXPECT_TRUE(isCompleted("sunset", "hideandseek"));

    pressReplay();
    pressPlayButton();
    const Pots pots = watchHiding(*this);
    EXPECT_EQ(findAll("hidingplace").size(), 2);
    tap(pots.wrong);
    expectSilenceAfterLeaving();
}

TEST_F(HideAndSeekTest, AWrongGuessShowsTheHiderAndIsNotCounted) {
    enterGame("sunset", "hideandseek");
    pressPlayButton();
    recordEvents();
    wait(200ms);
    // These taps come before the hiding is over; the single gameKO expected further down shows
    // that they were not judged.
    for (const auto& pot : findAll("hidingplace"))
        tap(pot);

    Pots pots = watchHiding(*this);
    EXPECT_FALSE(shows("hider"));
    tap(pots.wrong);
    // The round was decided by the wrong guess, so the right pot brings no gameIterationOK. The
    // figure is shown there all the same.
    tap(pots.right);
    wait(1s);
    EXPECT_EQ(centerOf("hider"), centerOf(pots.right));
    EXPECT_THAT(events, ElementsAre("gameKO"));

    pots = watchHiding(*this);
    EXPECT_EQ(findAll("hidingplace").size(), 3) << "the next puzzle";
    // The next puzzle with its three pots has come up, yet the iteration is still the first,
    // because the wrong guess did not count.
    EXPECT_EQ(gameItem<GameAbstract>().pIteration, 1);
    tap(pots.right);
    tap(pots.right);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameIterationOK"));
}

TEST_F(HideAndSeekTest, ThePlacesMeetInTheMiddleAndSpreadOutAgain) {
    enterGame("sunset", "hideandseek");
    pressPlayButton();
    const auto pots = findAll("hidingplace");
    ASSERT_EQ(pots.size(), 2);
    const auto gap = [&] { return distance(pots[0]->position, pots[1]->position); };
    // The pots have to pass within 5 units of each other at the middle, and 600 ms later be more
    // than 230 apart again.
    waitUntil([&] { return gap() < 5; }, 4500ms);
    EXPECT_LT(distance(centerOf(pots[0]), screenCenter()), 5);
    wait(600ms);
    EXPECT_GT(gap(), 230);
}

TEST_F(HideAndSeekTest, ReportsBadData) {
    expectEachReported("hideandseek", {{"itemorigin", without("itemorigin")},
                                       {"puzzles", without("puzzles")},
                                       {"at least 2 <position>", firstPositions(1)},
                                       {"asks for 4 places", firstPositions(3)}});
}

TEST_F(HideAndSeekTest, ReportsAPictureThatIsMissedInALaterRound) {
    enterGame("sunset", "hideandseek");
    pressPlayButton();
    // Alters the XML of the running game, after its first round was set up. That round can still
    // be won, and the missing picture is met in a later one.
    for (XmlNode item : gameItem<GameAbstract>().pItemXML.child("items").children())
        item.setValue("nobody.png");
    tap(watchHiding(*this).right);
    wait(4s);
    expectErrorAndWayBack("hideandseek", "nobody.png");
}

} // namespace
} // namespace daybook::memory
