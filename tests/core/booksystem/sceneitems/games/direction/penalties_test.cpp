#include "core/booksystem/sceneitems/games/direction/penalties.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/penalties.hpp"

namespace daybook::direction {
namespace {

TEST(PenaltyRules, TheLengthAndTheAngleDecide) {
    struct Case {
        double angle;
        double length;
        Outcome outcome;
        int percent;
    };
    const std::vector<Case> cases{
        {0, 390, Outcome::Saved, 100},  {30, 449, Outcome::Saved, 100}, {0, 500, Outcome::Saved, 37},
        {0, 500, Outcome::Goal, 63},    {-20, 560, Outcome::Goal, 100}, {0, 551, Outcome::Post, 100},
        {-55, 390, Outcome::Post, 100}, {0, 611, Outcome::Out, 100},    {85, 390, Outcome::Out, 100}};
    Random random;
    for (const auto& [angle, length, outcome, percent] : cases) {
        int count = 0;
        for (int i = 0; i < 2000; ++i)
            count += resolveKick(angle, length / 390, random).outcome == outcome;
        EXPECT_NEAR(count / 20.0, percent, percent == 100 ? 0 : 4) << angle << " degrees, " << length;
    }
}

TEST(PenaltyRules, ABeatenKeeperIsLateOrOnTheWrongSide) {
    Random random;
    for (int i = 0; i < 200; ++i) {
        const Kick kick = resolveKick(20, 1.3, random);
        const bool isThereInTime = kick.divePoint == kick.landing() && kick.diveDelay == 0ms;
        EXPECT_EQ(isThereInTime, kick.outcome == Outcome::Saved);
        EXPECT_LT(resolveKick(-80, 1, random).divePoint.x, kKeeperHome.x);
    }
}

TEST(PenaltyRules, TheKeeperStopsAnArmShortAndFallsOnAsFarAgain) {
    const Dive left = diveFor(kKeeperHome + Vec2{-160, 120});
    EXPECT_LT(distance(left.end, kKeeperHome + Vec2{-112, 84}), 1e-6);
    EXPECT_LT(distance(left.landing, {666 - 224, 530}), 1e-6);
    EXPECT_EQ(left.lean, -90);
    EXPECT_EQ(left.fall, -90);
    EXPECT_NEAR(diveFor(kKeeperHome + Vec2{100, -100}).lean, 45, 1e-6);
    EXPECT_EQ(diveFor(kKeeperHome + Vec2{0, -100}).fall, 90);
}

TEST(PenaltyRules, TheSwingQuickensDownToAFloor) {
    EXPECT_EQ(swingTime(1), 2000ms);
    EXPECT_EQ(swingTime(11), 1000ms);
    EXPECT_EQ(swingTime(30), 500ms);
}

class PenaltiesTest : public BookGameTest {
protected:
    PenaltiesTest() : BookGameTest("sunset") {}

    /// "o" for a goal, "x" for a miss and "." for a kick to come.
    std::string markers() {
        std::string row;
        for (const auto& marker : findAll("marker")) {
            const Color tint = marker.as<Image>()->fill.color;
            row += tint == kWhite ? '.' : tint.g > tint.r ? 'o' : 'x';
        }
        return row;
    }
};

TEST_F(PenaltiesTest, ArePlayedAndReplayed) {
    enterGame("sunset", "penalties");
    EXPECT_TRUE(heard("speech/en/penalties.mp3"));
    playPenalties(*this);
    EXPECT_EQ(markers(), "xxoooooooo");
    EXPECT_EQ(gameItem<Penalties>().pLevel, 9);
    EXPECT_TRUE(heard("en/football_1.mp3") || heard("en/football_2.mp3"));
    EXPECT_TRUE(isCompleted("sunset", "penalties"));

    pressReplay();
    pressPlayButton();
    EXPECT_EQ(markers(), "..........");
    EXPECT_EQ(gameItem<Penalties>().pLevel, 1);
    EXPECT_EQ(find("quillet1.png")->parent()->position, kKeeperHome);
    EXPECT_FALSE(shows("taphint"));
    scoreGoal(*this);
    expectSilenceAfterLeaving();
}

TEST_F(PenaltiesTest, AreCompletedWithoutAGoalAndDeafBetweenKicks) {
    enterGame("sunset", "penalties");
    pressPlayButton();
    EXPECT_TRUE(shows("taphint"));
    for (int kick = 0; kick < 10; ++kick) {
        // By turns into the keeper's hands and against the bar.
        takeKick(*this, 0, 10, kick % 2 == 0 ? 1 : 1.49);
        waitForSound("post.mp3", 500ms);
        takeSounds();
        tap("ball");
        EXPECT_FALSE(heard("shoot.mp3"));
    }
    waitForVictory();
    EXPECT_EQ(markers(), "xxxxxxxxxx");
}

TEST_F(PenaltiesTest, TheNetBillowsInSixPlaces) {
    enterGame("sunset", "penalties");
    const auto net = find("animatedgoal.json").as<SpineObject>();
    const std::vector<std::pair<Vec2, std::string>> cases{
        {{580, 330}, "goalupleft"},     {{770, 330}, "goalupcenter"},     {{771, 330}, "goalupright"},
        {{400, 331}, "goalcenterleft"}, {{581, 331}, "goalcentercenter"}, {{900, 500}, "goalcenterright"}};
    for (const auto& [point, animation] : cases) {
        EXPECT_EQ(netAnimation(point), animation);
        EXPECT_TRUE(net->getAnimationDuration(animation)) << animation;
    }
}

TEST_F(PenaltiesTest, TheNetsRowIsTakenOnTheScreen) {
    for (const auto& [screen, row] : {std::pair{kScreen4x3, "goalcenter"}, {kScreen16x9, "goalup"}}) {
        options.screen = screen;
        restart();
        enterGame("sunset", "penalties");
        pressPlayButton();
        // So short a kick is a goal two times in three, and lands some 350 down the canvas.
        for (int kick = 0; kick < 10 && markers().find('o') == std::string::npos; ++kick) {
            takeKick(*this, 26, 34, 1.16);
            wait(1100ms);
        }
        EXPECT_THAT(find("animatedgoal.json").as<SpineObject>()->getCurrentAnimation().value_or(""),
                    testing::StartsWith(row));
    }
}

TEST_F(PenaltiesTest, ReportBadData) {
    expectEachReported("penalties", {{"playbutton", without("playbutton")}});
}

} // namespace
} // namespace daybook::direction
