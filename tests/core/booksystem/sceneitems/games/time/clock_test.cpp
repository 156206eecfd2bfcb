/*
 * Plays the clock game of the book "dawn", in which a spoken hour is set with a draggable hand and
 * confirmed with the check button. The tests learn the hour from the label or from the sounds.
 * takeSounds hands over what was heard since its last call, so the order of spokenHours and
 * takeSounds calls matters. Many waits stand just before or after an expected sound and depend on
 * the game's timing.
 */
#include "support/play/clock.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"

#include <set>

namespace daybook::time {
namespace {

using testing::HasSubstr;

class ClockTest : public BookGameTest {
protected:
    ClockTest() : BookGameTest("dawn") {}

    void start() {
        enterGame("dawn", "clock");
        pressPlayButton();
    }

    /// The hours of the day that were spoken since the last `takeSounds`.
    std::vector<int> spokenHours() {
        std::vector<int> hours;
        // The slash before the name keeps numbers apart: "/clock12.mp3" matches 12 but not 2, so a
        // file adds at most one hour.
        for (const std::string& file : takeSounds())
            for (int hour = 0; hour < 24; ++hour)
                if (file.ends_with(fmt::format("/clock{}.mp3", hour)))
                    hours.push_back(hour);
        return hours;
    }
};

TEST_F(ClockTest, IsPlayedToItsEndAndAgain) {
    enterGame("dawn", "clock");
    playClock(*this);
    EXPECT_TRUE(isCompleted("dawn", "clock"));
    pressReplay();
    playClock(*this);
}

TEST_F(ClockTest, AsksForHoursWithoutEndAndNeverTheOneThatIsSet) {
    start();
    std::set<int> asked;
    // Starts at 0 because the hand begins at twelve, which must not be the first hour asked for.
    int lastHour = 0;
    for (int turn = 1; turn <= 20; ++turn) {
        const int hour = spokenHours().at(0);
        asked.insert(hour);
        EXPECT_EQ(hourOnLabel(*this), hour % 12);
        EXPECT_NE(hour % 12, lastHour % 12);
        lastHour = hour;
        setClock(*this);
        // Five right answers win a game, so play is restarted here. lastHour is kept, and the
        // comparison therefore also holds across a replay.
        if (turn % 5 == 0) {
            waitForVictory();
            pressReplay();
            pressPlayButton();
        }
    }
    EXPECT_GE(asked.size(), 12u);
}

TEST_F(ClockTest, TheHandTicksAtEachHourAndSnapsToTheNearest) {
    start();
    struct Turn {
        double to;
        int ticks;
        double snapsTo;
    };
    // Each turn starts where the last one snapped. The hour being left ticks as well as those
    // passed: from 30 to 100 that is 30, 60 and 90, and from 90 to -14 it is 90, 60, 30 and 0.
    // Snapping changes over at 15 degrees, half an hour's step, so 14 falls back and 15.1 goes on.
    for (const Turn turn : {Turn{14, 1, 0}, {15.1, 1, 30}, {100, 3, 90}, {-14, 4, 360}, {410, 2, 60}}) {
        takeSounds();
        turnHandTo(*this, turn.to);
        EXPECT_THAT(takeSounds(), testing::Contains(HasSubstr("clac.mp3")).Times(turn.ticks)) << turn.to;
        EXPECT_EQ(find("hourshand.png")->rotation, turn.snapsTo);
    }
    EXPECT_FALSE(shows("circulardrag"));
}

TEST_F(ClockTest, AWrongAnswerHasTheHourSaidAgain) {
    start();
    const auto asked = spokenHours();
    // The hand has not been moved from twelve, so this answer is wrong.
    checkClock(*this);
    EXPECT_TRUE(heard("gamewrong.mp3"));
    wait(3400ms);
    EXPECT_THAT(spokenHours(), testing::IsEmpty());
    wait(200ms);
    EXPECT_EQ(spokenHours(), asked);
}

TEST_F(ClockTest, WrongAnswersLeaveNothingPendingAfterARightOne) {
    start();
    checkClock(*this);
    checkClock(*this);
    turnHandTo(*this, hourOnLabel(*this) * 30);
    checkClock(*this);
    EXPECT_TRUE(heard("gameok.mp3"));
    // Longer than the delay before an hour is repeated, so a repeat left over from either mistake
    // would be counted as well.
    wait(4s);
    EXPECT_THAT(spokenHours(), testing::SizeIs(1));
}

TEST_F(ClockTest, AHandThatIsHeldAtARightAnswerGoesBackToItsHour) {
    start();
    const double angle = hourOnLabel(*this) * 30;
    turnHandTo(*this, angle);
    const auto hand = find("hourshand.png");
    const Vec2 pivot = hand->parent()->localToContent(hand->position);
    tap("checkbutton.png");
    down(pivot + Vec2{0, -140}.rotated(angle));
    // Pulls the hand 20 degrees on, more than half an hour's step. An ordinary release would snap
    // to the next hour, but this one comes after the answer was accepted.
    move(pivot + Vec2{0, -140}.rotated(angle + 20));
    waitForSound("gameok.mp3");
    up();
    wait(400ms);
    EXPECT_EQ(hand->rotation, angle);
}

TEST_F(ClockTest, NothingIsJudgedBeforeTheFirstHourOrAfterLeaving) {
    enterGame("dawn", "clock");
    wait(1500ms);
    tap("playbutton_big.png");
    tap("checkbutton.png");
    wait(900ms);
    EXPECT_FALSE(heard("gamewrong.mp3"));

    wait(1s);
    // This wrong answer leaves a repeat of the hour waiting, which must not sound once the game is
    // left.
    checkClock(*this);
    expectSilenceAfterLeaving();
}

TEST_F(ClockTest, AMissingElementIsNamedAndTheBackButtonWorks) {
    for (const char* element : {"hourshand", "timelabel", "checkbutton"})
        expectEachReported("clock", {{element, without(element)}});
}

} // namespace
} // namespace daybook::time
