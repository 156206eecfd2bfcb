/*
 * Checks the additions game of the day book: how large the sums may get, what is spoken and
 * hinted, and how the number pad judges taps. begin starts the first round and reads its two
 * addends off the screen, since the tests do not know them beforehand. The expected button, sound
 * and picture are then worked out from those addends.
 */
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/spineobject.hpp"
#include "support/play/additions.hpp"

namespace daybook::maths {
namespace {

using testing::ElementsAre;

class AdditionsTest : public BookGameTest {
protected:
    AdditionsTest() : BookGameTest("day") {}

    /// Returns the first sum.
    int begin() {
        // Events are recorded before the play button is pressed, so no verdict of the first round
        // can be missed.
        enterGame("day", "additions");
        recordEvents();
        pressPlayButton();
        addends = readNumerals(*this);
        return addends[0] + addends[1];
    }
    static std::string spoken(int number) { return fmt::format("number{}.mp3", number); }

    std::vector<int> addends;
};

TEST(AdditionRules, SumsGrowEveryThirdIterationUpToNine) {
    // Samples both ends of each step: iterations 1 to 3 allow 5, 4 to 6 allow 7, and from 7 on the
    // limit stays at 9, even at 40.
    for (const auto& [iteration, largest] : {std::pair{1, 5}, {3, 5}, {4, 7}, {6, 7}, {7, 9}, {40, 9}})
        EXPECT_EQ(maths::additionRulesFor(iteration).largest, largest) << iteration;
}

TEST_F(AdditionsTest, IsPlayedToItsEndAndAgain) {
    enterGame("day", "additions");
    EXPECT_TRUE(heard("en/additions.mp3"));
    playAdditions(*this);
    EXPECT_TRUE(isCompleted("day", "additions"));
    pressReplay();
    playAdditions(*this);
}

TEST_F(AdditionsTest, SpeaksTheSumThenHintsAndForgivesAWrongTap) {
    const int sum = begin();
    EXPECT_TRUE(shows(fmt::format("dots{}.png", sum)));
    EXPECT_TRUE(heard(spoken(addends[0])));
    waitForSound("plus.mp3", 1100ms);
    takeSounds();
    waitForSound(spoken(addends[1]), 1100ms);
    EXPECT_FALSE(shows("taphint"));
    EXPECT_LT(distance(waitFor("taphint", 1100ms)->localToContent(), centerOf(padButton(sum))), 1);
    snap("hint");

    // First-round sums reach 5 at most, so 9 is a wrong answer. The right tap straight after it
    // falls into the lock and yields no event; the same tap 300 ms later counts.
    tap(padButton(9));
    tap(padButton(sum));
    EXPECT_THAT(events, ElementsAre("gameKO")) << "the pad is locked for a moment";
    wait(300ms);
    tap(padButton(sum));
    EXPECT_THAT(events, ElementsAre("gameKO", "gameIterationOK"));
    EXPECT_THAT(readNumerals(*this), ElementsAre(addends[0], addends[1], sum));
    EXPECT_TRUE(heard(spoken(sum)));
    EXPECT_FALSE(shows("taphint"));

    wait(10s);
    int breaths = 0;
    findAll<SpineObject>().front()->onSpine([&breaths](const SpineEvent&) { ++breaths; });
    waitUntil([&] { return breaths > 0; }, 15s, "the cat idling on");
}

TEST_F(AdditionsTest, AQuickAnswerEndsTheSpeechAndFreesAButtonThatIsHeld) {
    const int sum = begin();
    // Pointer 1 keeps the wrong button pressed while the default pointer answers. Letting go
    // afterwards must bring no gameKO, and the button must return to its full size.
    down(padButton(9), 1);
    tap(padButton(sum));
    up(1);
    wait(2s);
    EXPECT_FALSE(heard("plus.mp3"));
    EXPECT_EQ(find(padButton(9))->scale, Vec2(1, 1));
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

TEST_F(AdditionsTest, JudgesNothingBeforeTheFirstSumAndFallsSilentWhenLeft) {
    enterGame("day", "additions");
    recordEvents();
    wait(1300ms);
    tap("playbutton_big.png");
    // The tap follows the play button at once, before a sum is up, so there is nothing to judge
    // and no event may come.
    tap(padButton(1));
    EXPECT_THAT(events, ElementsAre());
    wait(1s);
    expectSilenceAfterLeaving();
}

TEST_F(AdditionsTest, ReportsBadData) {
    expectEachReported("additions", {{"playbutton", without("playbutton")}});
}

} // namespace
} // namespace daybook::maths
