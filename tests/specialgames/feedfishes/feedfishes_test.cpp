/*
 * Plays the fish game through its real scene: the button sends a pot across the top that shakes
 * out food, and the fish swims to a finger or patrols and eats what meets its mouth. The tests
 * read positions, animations, hints and sounds between timed waits, so they depend on the game's
 * speeds and delays. Whole rounds are played by the shared helpers, while single rules are set up
 * by hand.
 */
#include "specialgames/feedfishes/feedfishes.hpp"

#include "core/libs/particledesigner.hpp"
#include "specialgames/feedfishes/names.hpp"
#include "support/play/fish.hpp"

namespace daybook::feedfishes {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class FishTest : public JourneyTest {
public:
    Ref<Fish> fish() { return findAll<Fish>().at(0); }
    std::string stroke() { return find("fish.json").as<SpineObject>()->getCurrentAnimation().value(); }
    Vec2 pot() { return findAll<FoodPot>().at(0)->position; }

    /// Since the sounds were last taken.
    long timesHeard(std::string_view file) {
        // Taking the sounds empties the list, so a count also uses up what was heard of other
        // files.
        const auto sounds = takeSounds();
        return std::count_if(sounds.begin(), sounds.end(),
                             [file](auto& sound) { return sound.ends_with(file); });
    }
};

TEST_F(FishTest, IsPlayedFromTheMenuAndReplayedAfresh) {
    enterGame("dawn", "fish");
    EXPECT_TRUE(heard("feedfish_intro.mp3"));
    playFish(*this);
    EXPECT_TRUE(heard("feedfish_end.mp3"));
    EXPECT_TRUE(isCompleted("dawn", "fish"));

    pressReplay();
    waitForScene(kGame.firstScene);
    EXPECT_TRUE(shows("taphint"));
    EXPECT_THAT(fishFood(*this), IsEmpty());
    feedFishUntilFull(*this);
    EXPECT_EQ(timesHeard("gameok.mp3"), 25);
}

TEST_F(FishTest, AFullFishNeitherEatsNorFollowsAndTheGameEndsInTime) {
    enterGame("dawn", "fish");
    feedFishUntilFull(*this);
    EXPECT_FALSE(engine().audio().isActive(SoundManager::kMusicChannel));
    // Clears the sounds of the feeding, so that the check below hears just what the full fish and
    // the button do.
    takeSounds();
    const double depth = fish()->position.y;
    tap("foodbutton.png");
    down(screenCenter() + Vec2{0, 250});
    // Holding for 3.9 seconds and then allowing one more pins the victory to a narrow span after
    // the last bite. The finger is down meanwhile, yet the fish must keep its depth.
    wait(3900ms);
    up();
    EXPECT_EQ(fish()->position.y, depth);
    EXPECT_EQ(stroke(), "happy");
    EXPECT_FALSE(heard("gameok.mp3") || heard("tap.mp3"));
    EXPECT_EQ(overlay(), "");
    waitForVictory(1s);
}

TEST_F(FishTest, ThePotRunsOnceAtATimeAndUneatenFoodIsLost) {
    enter(kGame.firstScene);
    const Vec2 home = pot();
    EXPECT_EQ(home, Vec2(0, -150));
    EXPECT_TRUE(shows("foodpot.png")) << "it peeks in at the top left";
    const double depth = fish()->position.y;
    down("foodbutton.png");
    move(screenCenter() + Vec2{0, 200}, 10);
    EXPECT_EQ(fish()->position.y, depth) << "a touch that began on the button steers nothing";
    up();
    wait(400ms);
    EXPECT_THAT(fishFood(*this), IsEmpty());
    wait(200ms);
    EXPECT_NEAR(fishFood(*this).size(), 3, 1);

    wait(2s);
    // Pressed while the pot is still on its way. A restart would keep the pot from being at the
    // far right 2.5 seconds later and back home 0.3 seconds after that.
    tap("foodbutton.png");
    wait(2500ms);
    EXPECT_GT(pot().x, 1100);
    wait(300ms);
    EXPECT_EQ(pot(), home);
    EXPECT_TRUE(shows("foodpot.png"));
    const double tipped = find("foodpot.png")->rotation;
    wait(300ms);
    EXPECT_EQ(find("foodpot.png")->rotation, tipped) << "the shaking stops where it is";
    wait(30s);
    // The tolerance admits 12 or 13 shakes, the number for a single run; a second run would go
    // well beyond it. The 30 seconds before also let the uneaten food sink out of the scene.
    EXPECT_NEAR(timesHeard("shake.mp3"), 12.5, 0.5);
    EXPECT_THAT(fishFood(*this), IsEmpty());

    tap("foodbutton.png");
    waitForSound("shake.mp3", 600ms);
}

TEST_F(FishTest, TheFishSpeedsUpToTheFingerAndStaysInTheWater) {
    enter(kGame.firstScene);
    const Vec2 finger = screenCenter() + Vec2{-450, 100};
    down(finger);
    // The expected distance per step grows 2, 3, 4 and so on up to 30; the last two rounds, 31 and
    // 32, check that it stays at 30.
    for (int speed = 2; speed <= 32; ++speed) {
        const Vec2 before = fish()->position;
        step();
        EXPECT_NEAR(distance(before, fish()->position), std::min(speed, 30), 1e-6);
    }
    EXPECT_EQ(stroke(), "swim");
    waitUntil([this] { return stroke() == "slowswim"; }, 3s);
    // The mouth, not the middle of the fish, goes to the finger. It lies 70 ahead, and the sign of
    // scale.x says which way ahead is.
    EXPECT_LT(distance(fish()->position + Vec2{70 * fish()->scale.x, 0}, finger), 30);

    // The area for the middle of the fish is the water less 75 at either side and 50 above and
    // below, so the body does not stick out.
    const Bounds water = Bounds::around(screenCenter() + Vec2{-35, 50}, {1130 - 150, 500 - 100});
    for (const Vec2 corner : {Vec2{0, 0}, engine().screen().content.asVector()}) {
        move(corner);
        wait(3s);
        EXPECT_TRUE(water.contains(fish()->position));
        EXPECT_LT(distance(fish()->position, water.clamp(corner)), 80);
    }
}

TEST_F(FishTest, LeftAloneItPatrolsFromSideToSideAndEatsWhatFallsIntoItsMouth) {
    enter(kGame.firstScene);
    const double depth = fish()->position.y;
    // A negative scale.x means that the fish faces left, so the wait ends just after it has turned
    // at the right-hand side.
    waitUntil([this] { return fish()->scale.x < 0; }, 6s);
    EXPECT_GT(fish()->position.x, screenCenter().x + 380);
    waitUntil([this] { return fish()->scale.x > 0; }, 35s);
    EXPECT_LT(fish()->position.x, screenCenter().x - 450);
    EXPECT_EQ(fish()->position.y, depth);

    tap("foodbutton.png");
    waitForSound("shake.mp3");
    for (const int piece : {0, 1}) {
        const auto food = fishFood(*this).at(piece);
        // Without this the falling tween would go on moving the piece away from the mouth. Two
        // pieces are placed there so that one step has to eat both.
        food->cancelTweens();
        food->position = fish()->position + Vec2{70, 0};
    }
    step();
    EXPECT_EQ(timesHeard("gameok.mp3"), 2);
    EXPECT_EQ(findAll(kStarsFile).size(), 2u);
}

TEST_F(FishTest, TheHintShowsTheButtonThenTheDragUntilTheChildHasDragged) {
    enter(kGame.firstScene);
    EXPECT_EQ(find("taphint")->position, centerOf("foodbutton.png"));
    for (int press = 0; press < 2; ++press) {
        tap("foodbutton.png");
        wait(500ms);
        // A mere tap in the water does not count as dragging, so the drag hint must still be
        // there, once, after both rounds.
        tap(screenCenter());
        EXPECT_EQ(findAll<Hint>().size(), 1u);
        EXPECT_TRUE(shows("draghint"));
    }
    drag(screenCenter(), screenCenter() + Vec2{50, 0});
    tap("foodbutton.png");
    wait(500ms);
    EXPECT_THAT(findAll<Hint>(), IsEmpty());
}

TEST_F(FishTest, LeavingWhileThePotShakesLeavesNothingBehind) {
    enterGame("dawn", "fish");
    tap("foodbutton.png");
    wait(2s);
    // Noted before leaving, to tell a scene that fades while running from one that is frozen.
    const double patrolled = fish()->position.x;
    tap("resource/common/backbutton.png");
    wait(100ms);
    ASSERT_EQ(scene(), kGame.firstScene);
    EXPECT_NE(fish()->position.x, patrolled) << "the game plays on as it fades away";
    waitForScene("scenes.submenu");
    takeSounds();
    EXPECT_THAT(findAll<Hint>(), IsEmpty());
    EXPECT_THAT(fishFood(*this), IsEmpty());
    // Long enough for a shake still waiting on a timer to be heard after the scene has gone.
    wait(3s);
    EXPECT_FALSE(heard("shake.mp3"));
}

TEST_F(FishTest, DamagedBubblesAreNamedAndTheWayBackWorks) {
    // An opened bracket alone is not valid JSON, so reading the bubbles fails.
    writeResource(kFolder.image("bubbles.json"), "[");
    enterGame("dawn", "fish");
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("bubbles.json")));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

} // namespace
} // namespace daybook::feedfishes
