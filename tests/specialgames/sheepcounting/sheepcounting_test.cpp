/*
 * Plays the sheep game through its real scene: sheep walk right towards a fence, a tap on the head
 * makes one jump, and a crash wakes the sleeper and starts the round again. A round is won when
 * the lullaby ends, so the tests steer by position and sound rather than by a score. Some set a
 * sheep's state directly to reach moments that are hard to meet by tapping.
 */
#include "specialgames/sheepcounting/sheepcounting.hpp"

#include "specialgames/sheepcounting/sheep.hpp"
#include "support/play/sheepcounting.hpp"

namespace daybook::sheepcounting {
namespace {

class SheepCountingTest : public JourneyTest {
public:
    /// Gives the first sheep.
    Ref<Sheep> start() {
        enterGame("night", "sheepcounting");
        tap("playbutton");
        waitUntil([this] { return !findAll<Sheep>().empty(); });
        return findAll<Sheep>().front();
    }

    // Sheep move several units in a step and may pass x without touching it, hence the comparison
    // with "at least".
    void waitUntilAt(const Ref<Sheep>& sheep, double x) {
        waitUntil([&] { return sheep->position.x >= x; });
    }
    // The position is at the feet and y grows downwards, so the head is 70 ahead and 140 up.
    void tapHead(const Ref<Sheep>& sheep) { tap(sheep->position + Vec2{70, -140}); }

    bool isPlaying(const std::string& file) {
        for (int channel = 1; channel <= kChannelCount; ++channel)
            if (engine().audio().soundOn(channel).file().ends_with(file))
                return true;
        return false;
    }

    // The bar fills by the vertical scale of its second child, from about 0 to 1. It is looked up
    // even when hidden, so progress can be read at any stage of the game.
    double progress() { return findEvenHidden("progressbar").as<Group>()->children()[1]->scale.y; }
    std::string sleeperDoes() {
        return find("sleepingquillet").as<SpineObject>()->getCurrentAnimation().value_or("");
    }
};

TEST_F(SheepCountingTest, TheEndOfTheLullabyWinsAndReplayIntroducesItAgain) {
    enterGame("night", "sheepcounting");
    EXPECT_TRUE(heard("countsheeps_intro.mp3"));
    const Duration began = engine().now();
    playSheepCounting(*this);
    // Leaves 43 to 49 seconds for the round once the 4.5 seconds are taken off.
    EXPECT_NEAR((engine().now() - began - 4500ms) / 1s, 46, 3);
    EXPECT_FALSE(heard("scratch.mp3")) << "the last sheep jump by themselves";
    EXPECT_TRUE(heard("bramseysleep.mp3"));
    EXPECT_FALSE(isPlaying("bramseysleep.mp3"));
    EXPECT_DOUBLE_EQ(progress(), 1);
    EXPECT_TRUE(isCompleted("night", "sheepcounting"));

    takeSounds();
    pressReplay();
    EXPECT_TRUE(heard("countsheeps_intro.mp3"));
    EXPECT_TRUE(shows("playbutton"));
    EXPECT_TRUE(findAll<Sheep>().empty());
    EXPECT_LT(progress(), 0.001);
}

TEST_F(SheepCountingTest, ACrashWakesQuilletAndStartsAgainWithoutTheIntroduction) {
    const auto sheep = start();
    wait(1s);
    EXPECT_EQ(find("taphint")->position, sheep->position - Vec2(0, 50));
    waitForSound("scratch.mp3");
    EXPECT_EQ(sheep->position.x, 507) << "its first step past 500";
    EXPECT_EQ(sleeperDoes(), "awake");
    EXPECT_FALSE(isPlaying("lullaby.mp3"));
    EXPECT_FALSE(shows("taphint"));

    takeSounds();
    wait(600ms);
    snap("crash");
    tapHead(sheep);
    wait(1s);
    // The crash at 507 has thrown the sheep back to 400. The tap on it during this time brings a
    // bleat but no jump.
    EXPECT_EQ(sheep->position, Vec2(400, 560));
    EXPECT_TRUE(heard("bah.mp3"));
    EXPECT_FALSE(heard("boing.mp3"));
    EXPECT_EQ(sleeperDoes(), "awakeidle");

    waitFor("playbutton", 3s);
    waitForScene(kGame.firstScene);
    EXPECT_FALSE(heard("countsheeps_intro.mp3"));
    EXPECT_LT(progress(), 0.001);
    EXPECT_FALSE(isCompleted("night", "sheepcounting"));
    // A round that was restarted after a crash can still be played to its end.
    playSheepCounting(*this);
}

TEST_F(SheepCountingTest, ASheepThatJumpsTooSoonLandsInTheFence) {
    const auto sheep = start();
    waitUntilAt(sheep, 100);
    tapHead(sheep);
    waitForSound("scratch.mp3", 800ms);
    // A jump covers about 525, so one from 100 comes down near 625, in the fence. The tap at 350
    // in a later test carries its sheep to 875, beyond it.
    EXPECT_NEAR(sheep->position.x, 625, 30);
}

TEST_F(SheepCountingTest, ASheepInTheAirAtACrashWalksOnAndItsOwnCrashPutsOffTheRestart) {
    const auto first = start();
    waitUntilAt(first, 380);
    tapHead(first);
    waitUntil([this] { return findAll<Sheep>().size() == 2; });
    const auto second = findAll<Sheep>().back();
    second->position.x = 350;
    second->sheepJump();
    // The first sheep is still in its own jump. Its tween has to go before it is set down walking
    // at 600, or the tween would move it on; there it crashes at once while the second is in the
    // air.
    first->cancelTweens();
    first->pState = Sheep::State::Walking;
    first->position = {600, 560};
    waitForSound("scratch.mp3", 100ms);
    // Drops the first crash's sound, so that the next wait can end only with the second sheep's
    // crash.
    takeSounds();
    waitForSound("scratch.mp3", 2s);
    EXPECT_EQ(second->getCurrentAnimation(), "crash");
    // The sheep is still there 2.9 seconds after the second crash, so the restart is counted from
    // that one and not from the first.
    wait(2900ms);
    EXPECT_TRUE(second);
    waitFor("playbutton", 1s);
}

TEST_F(SheepCountingTest, ASecondTapInTheAirOnlyBoings) {
    const auto sheep = start();
    waitUntilAt(sheep, 350);
    tapHead(sheep);
    takeSounds();
    waitUntilAt(sheep, 600);
    tapHead(sheep);
    EXPECT_TRUE(heard("boing.mp3"));
    waitUntil([&] { return sheep->pState == Sheep::State::Walking; });
    // 350 + 525 = 875: the second tap has neither lengthened the jump nor begun a new one.
    EXPECT_NEAR(sheep->position.x, 875, 30);
    EXPECT_EQ(sheep->position.y, 560);
}

TEST_F(SheepCountingTest, LeavingAfterACrashCancelsTheRestart) {
    start();
    waitForSound("scratch.mp3");
    wait(2s);
    pressBackButton();
    // Outlasts the delay before a restart, which would otherwise pull the player out of the menu.
    wait(5s);
    EXPECT_EQ(scene(), "scenes.submenu");
}

TEST_F(SheepCountingTest, LeavingStopsTheLullabyAndWinsNothing) {
    start();
    ASSERT_TRUE(isPlaying("lullaby.mp3"));
    pressBackButton();
    EXPECT_FALSE(isPlaying("lullaby.mp3"));
    // Longer than a whole round, so a victory still waiting on the lullaby would show up here.
    wait(55s);
    EXPECT_EQ(overlay(), "");
    EXPECT_FALSE(shows("taphint"));
    EXPECT_FALSE(isCompleted("night", "sheepcounting"));
}

TEST_F(SheepCountingTest, ADamagedSoundIsNamedOnEntryNotAtTheCrash) {
    writeResource(kFolder.sound("farmer.mp3"), "");
    enter(kGame.firstScene);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("farmer.mp3")));
}

TEST_F(SheepCountingTest, AMissingLayoutItemIsNamedAndCanBeLeft) {
    openBook("night");
    // The layout is valid XML without a single item, so the lookup of a needed item fails and not
    // the parsing.
    writeResource(kFolder.image("sheepcounting.xml"), "<layer/>");
    enter(kGame.firstScene);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("playbutton")));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

} // namespace
} // namespace daybook::sheepcounting
