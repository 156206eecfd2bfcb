/*
 * Plays the pong game of a book, partly as a user would, through the helpers that meet or dodge
 * the puck, and partly by setting the puck for a single frame. The user's pusher stands on the
 * right and the computer's on the left, so a positive x velocity means towards the user. Exact
 * checks wait for the Playing state first, as the puck is hidden after a goal and then rests on a
 * pusher until it is served.
 */
#include "core/booksystem/sceneitems/games/arcade/pong.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/pong.hpp"

namespace daybook::arcade {
namespace {

class PongTest : public BookGameTest {
protected:
    PongTest() : BookGameTest("sunset") {}

    Pong& game() { return gameItem<Pong>(); }
    void waitForState(Pong::State state) {
        waitUntil([&] { return game().pState == state; });
    }

    /// The puck's velocity after a frame that takes it to `place`.
    Vec2 arriveAt(Vec2 place, Vec2 velocity) {
        // Velocities count per frame, so one step back from `place` lets the next frame land on
        // it. What is returned already includes a bounce.
        game().pPuck->position = place - velocity;
        game().pPuck->pVelocity = velocity;
        step();
        return game().pPuck->pVelocity;
    }
};

TEST_F(PongTest, IsWonAndReplayed) {
    enterGame("sunset", "pong");
    EXPECT_TRUE(heard("speech/en/pong.mp3"));
    EXPECT_TRUE(shows("draghint"));
    playPong(*this);
    EXPECT_TRUE(heard("pong/shoot.mp3"));
    EXPECT_TRUE(heard("pong/goal.mp3"));
    EXPECT_FALSE(shows("draghint"));
    EXPECT_TRUE(isCompleted("sunset", "pong"));

    pressReplay();
    EXPECT_EQ(pongScore(*this), "0:0");
    meetThePuck(*this);
    EXPECT_EQ(pongScore(*this), "1:0");
    expectSilenceAfterLeaving();
}

TEST_F(PongTest, IsLostAtTheComputersFifthGoal) {
    enterGame("sunset", "pong");
    // The score reads user:computer. A match to five has at most 4 + 5 = 9 goals, which bounds the
    // loop.
    for (int goal = 0; goal < 9 && !pongScore(*this).ends_with("5"); ++goal)
        dodgeThePuck(*this);
    const Vec2 resting = game().pUserPusher->position;
    // Aims at the side away from the pusher, so a pusher that still obeyed would be seen to move.
    drag({1000, 400}, {1000, resting.y < 500 ? 600 : 200});
    EXPECT_EQ(game().pUserPusher->position, resting);
    waitForDefeat(3s);
    EXPECT_FALSE(shows("puck.png"));
}

TEST_F(PongTest, WhoeverScoredServesAndThePuckWaitsOnThePusher) {
    enterGame("sunset", "pong");
    waitForState(Pong::State::Playing);
    EXPECT_LT(game().pPuck->pVelocity.x, 0);
    EXPECT_EQ(game().pComputerPusher->pSpeed, 14);

    // Past the right edge the computer scores, and so it serves next, towards the user.
    arriveAt({1333, 300}, {20, 0});
    EXPECT_EQ(pongScore(*this), "0:1");
    wait(3200ms);
    EXPECT_FALSE(shows("puck.png"));
    waitForState(Pong::State::ComputerToServe);
    step();
    EXPECT_EQ(game().pPuck->position, game().pComputerPusher->pHome);
    waitForState(Pong::State::Playing);
    EXPECT_GT(game().pPuck->pVelocity.x, 0);

    arriveAt({-1, 300}, {-20, 0});
    waitForState(Pong::State::UserToServe);
    drag({800, 700}, {900, 120});
    // The puck waits on the pusher and follows it. The drag only moves it vertically, between 345
    // and 800, however far the finger goes.
    EXPECT_EQ(game().pPuck->position, Vec2(game().pUserPusher->pHome.x, 345));
    drag({800, 120}, {900, 700});
    EXPECT_EQ(game().pPuck->position.y, 800);
}

TEST_F(PongTest, ThePuckBouncesOffRailsAndPushers) {
    enterGame("sunset", "pong");
    waitForState(Pong::State::Playing);
    // A rail turns only the vertical speed and sets the puck back onto its limit, 290 at the top
    // and 810 at the bottom.
    EXPECT_EQ(arriveAt({600, 280}, {12, -16}), Vec2(12, 16));
    EXPECT_EQ(game().pPuck->position.y, 290);
    EXPECT_EQ(arriveAt({600, 820}, {12, 16}), Vec2(12, -16));
    EXPECT_EQ(game().pPuck->position.y, 810);
    EXPECT_EQ(arriveAt(game().pComputerPusher->position, {-12, 16}), Vec2(12, 16));

    const Vec2 pusher = game().pUserPusher->position;
    // Forty to the left of the centre is just outside, so the puck flies on.
    EXPECT_EQ(arriveAt(pusher + Vec2{-40, 0}, {20, 0}), Vec2(20, 0)) << "on the edge";
    EXPECT_EQ(arriveAt(pusher, {-12, 16}), Vec2(-12, 16)) << "on its way out";
    // The user's pusher steers: the angle is 180 less 1.2 for each unit below the centre, so -25
    // gives 210 and 40 gives 132. The puck keeps its speed of 20.
    for (const auto& [below, angle] : {std::pair{0, 180}, {-25, 210}, {40, 132}}) {
        const Vec2 velocity = arriveAt(pusher + Vec2{-30, below}, {20, 0});
        EXPECT_LT(distance(velocity, Vec2(20, 0).rotated(angle)), 1e-6) << below;
        // Each return gives the computer a new speed, between 4 and 10.
        EXPECT_NEAR(game().pComputerPusher->pSpeed, 7, 3);
    }
}

TEST_F(PongTest, TheComputerChasesAPuckThatComesAndGoesHomeFromOneThatLeaves) {
    enterGame("sunset", "pong");
    waitForState(Pong::State::Playing);
    auto& pusher = *game().pComputerPusher;
    pusher.position = pusher.pHome;
    const auto strayAfter = [&](double puckBelowHome, double speed) {
        arriveAt({600, pusher.pHome.y + puckBelowHome}, {speed, 0});
        return pusher.position.y - pusher.pHome.y;
    };
    // The calls build on one another. The pusher makes at most 14 a frame: first 14, then the 6
    // left to the puck's height. From 20 it returns to 6 and then stops at home.
    EXPECT_EQ(strayAfter(100, -20), 14);
    EXPECT_EQ(strayAfter(20, -20), 20) << "it does not overshoot";
    EXPECT_EQ(strayAfter(100, 20), 6);
    EXPECT_EQ(strayAfter(100, 20), 0);
}

TEST_F(PongTest, ReportsBadData) {
    // Takes one element at a time out of the game's data; each lack must be reported.
    expectEachReported("pong", {{"puck", without("puck")}, {"userscore", without("userscore")}});
}

} // namespace
} // namespace daybook::arcade
