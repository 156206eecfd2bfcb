/*
 * Plays the breakfast game through its three scenes: slicing fruit, pouring milk and cereals, and
 * setting the table. Most tests enter one scene directly and drive it by touch or tilt, while a
 * few go through the menu because completion and the way back depend on it. The platform decides
 * how pouring is controlled, by tilting on a tablet and by an on-screen disc otherwise, so it is
 * set before the scene is entered. Many checks sit just either side of a limit, such as 39 and 40
 * frames of milk. Refs are kept across actions because they turn false once their object is gone.
 */
#include "support/play/breakfast.hpp"

#include "core/soundmanager.hpp"
#include "engine/particles/emitter.hpp"
#include "specialgames/breakfast/bowl.hpp"
#include "specialgames/breakfast/stage.hpp"
#include "specialgames/common/tiltslider.hpp"

namespace daybook::breakfast {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BreakfastTest : public JourneyTest {
protected:
    void cut(const std::string& fruit) { swipeAcross(*this, layOnTable(*this, fruit)); }

    // The platform has to be chosen before the scene is built, so that the carton follows the
    // device's tilt and not the disc.
    void enterBowlOnTablet() {
        options.platform = Platform::Android;
        enter(kMilkAndCerealsScene);
    }

    Ref<Bowl> bowl() { return findAll<Bowl>().at(0); }

    /// Pours until the milk has risen on that many frames.
    void pourMilk(const std::string& carton, int frames) {
        // The milk takes time to fall, so frames are counted from the first rise and not from the
        // tilt. That rise is frame 1, and the loop steps through the remaining frames - 1.
        bringOverBowl(*this, carton);
        const double before = bowl()->milkLevel();
        tiltTo(*this, 100);
        waitUntil([&] { return bowl()->milkLevel() > before; });
        for (int frame = 1; frame < frames; ++frame)
            step();
        tiltTo(*this, 0);
        step();
    }

    // Shared check for leaving a scene in mid-action: the trail and the effects channel must stop
    // at once, and for 4 s nothing but speech may be heard and no overlay may open.
    void expectNothingAfterLeaving() {
        pressBackButton();
        EXPECT_FALSE(shows("slashtrail"));
        EXPECT_FALSE(engine().audio().isActive(SoundManager::kEffectsChannel));
        // Discards what was heard up to now, so that the next check covers just the time after
        // leaving.
        takeSounds();
        wait(4s);
        // Each also holds for an empty list, so complete silence passes as well.
        EXPECT_THAT(takeSounds(), testing::Each(HasSubstr("speech")));
        EXPECT_EQ(scene(), "scenes.submenu");
        EXPECT_EQ(overlay(), "");
    }
};

TEST_F(BreakfastTest, IsMadeWithAMouseAndMadeAgain) {
    enterGame("dawn", "breakfast");
    playBreakfast(*this);
    EXPECT_TRUE(isCompleted("dawn", "breakfast"));
    for (const char* line : {"intro", "fruit", "cereals", "table", "end"})
        EXPECT_TRUE(heard(fmt::format("breakfast_{}.mp3", line))) << line;

    pressReplay();
    EXPECT_EQ(scene(), kSliceFruitScene);
    cut("pear");
    wait(4s);
    // One cut after a replay must not bring the button, which would happen if the count of the
    // first game were carried over.
    EXPECT_FALSE(shows("playbutton_big.png"));
}

TEST_F(BreakfastTest, IsMadeByTiltingAWideTablet) {
    options.platform = Platform::Android;
    options.screen = kScreen2x1;
    enterGame("dawn", "breakfast");
    playBreakfast(*this);
}

// Slicing fruit

TEST_F(BreakfastTest, FruitLetGoOverTheShelfGoesAwayAndLeavesNoTrail) {
    enter(kSliceFruitScene);
    down("apple.png");
    move(centerOf("apple.png") + Vec2{0, 300}, 3);
    // One apple stays on the shelf while another is in the hand, so two are found until the
    // carried one is let go.
    EXPECT_EQ(findAll("apple.png").size(), 2u);
    // Carrying a fruit must not draw the slash trail, which is made of lines.
    EXPECT_THAT(findAll<Line>(), IsEmpty());
    up();
    wait(300ms);
    EXPECT_EQ(findAll("apple.png").size(), 1u);
}

TEST_F(BreakfastTest, FruitThatSlipsOffTheTableIsPutBackByATouch) {
    options.screen = kScreen4x3;
    enter(kSliceFruitScene);
    down("apple.png");
    const auto apple = find("apple.png");
    move({275, 300}, 4);
    wait(500ms);
    up();
    // The wall beside the table pushes it out towards the shelf, where a touch puts it back.
    waitUntil([&] { return apple->position.x - apple->size().width / 2 < 200; }, 1s);
    tap(apple);
    wait(300ms);
    // The Ref has turned false, so this apple was removed and not merely moved.
    EXPECT_FALSE(apple);
}

TEST_F(BreakfastTest, ShortStrokesAddUpToACut) {
    enter(kSliceFruitScene);
    const auto pear = layOnTable(*this, "pear");
    wait(2s);
    const Vec2 middle = pear->position;
    // The stroke covers 65 of the pear's width and leaves it whole. The separate stroke of 5 that
    // follows starts where this one ended and completes the cut, so progress survives lifting the
    // finger.
    drag(middle - Vec2{45, 0}, middle + Vec2{20, 0}, 13);
    ASSERT_TRUE(pear);
    EXPECT_LT(distance(pear->position, middle), 10) << "a stroke does not drag it";

    drag(middle + Vec2{20, 0}, middle + Vec2{25, 0}, 1);
    EXPECT_FALSE(pear);
    EXPECT_EQ(findAll("halfpear.png").size(), 2u);
    // One emitter for each half.
    EXPECT_THAT(findAll<Emitter>(), testing::SizeIs(2));
}

TEST_F(BreakfastTest, NothingIsCutWhileAFruitIsCarried) {
    enter(kSliceFruitScene);
    const auto pear = layOnTable(*this, "pear");
    // Finger 1 holds the apple while the default finger swipes over the pear, and holding has to
    // win.
    down("apple.png", 1);
    swipeAcross(*this, pear);
    EXPECT_TRUE(pear);

    move(screenCenter(), 4, 1);
    wait(1s);
    const auto apple = find("apple.png");
    tap(apple);
    wait(1s);
    EXPECT_LT(distance(apple->position, screenCenter()), 20)
        << "another finger cannot knock it out of the hand";
}

TEST_F(BreakfastTest, OnlyStrawberriesSpatter) {
    enter(kSliceFruitScene);
    // Counts drops of all four pictures together, so 4 after one strawberry and 0 after a banana.
    const auto drops = [this] {
        std::size_t count = 0;
        for (int number = 1; number <= 4; ++number)
            count += findAll(fmt::format("strawberrydrop{}.png", number)).size();
        return count;
    };
    cut("banana");
    EXPECT_EQ(drops(), 0u);
    cut("strawberry");
    EXPECT_EQ(drops(), 4u);
    wait(2s);
    EXPECT_EQ(drops(), 0u);
}

TEST_F(BreakfastTest, TheFifthFruitBringsThePlayButtonAndTheSeventhIsNotCounted) {
    enter(kSliceFruitScene);
    for (int fruit = 1; fruit <= 7; ++fruit) {
        // Clears the record so that each fruit is judged by its own sounds.
        takeSounds();
        cut("apple");
        wait(3500ms);
        // The sixth fruit is still praised though the goal was met at the fifth; the seventh gets
        // no sound, and the button stays up from the fifth on.
        EXPECT_EQ(heard("gameok.mp3"), fruit <= 6) << fruit;
        EXPECT_EQ(heard("gamecompleted.mp3"), fruit == 5) << fruit;
        EXPECT_EQ(shows("playbutton_big.png"), fruit >= 5) << fruit;
    }
}

// Milk and cereals

TEST_F(BreakfastTest, MilkTurnedBackEarlyNeverReachesTheBowl) {
    enterBowlOnTablet();
    bringOverBowl(*this, "milkbox2");
    // Two seconds at exactly 90 degrees must pour nothing, as the unchanged level at the end
    // confirms; one degree more starts the stream.
    tiltTo(*this, 90);
    wait(2s);
    tiltTo(*this, 91);
    wait(700ms);
    EXPECT_TRUE(findAll<Emitter>().back()->isEmitting());
    tiltTo(*this, 0);
    wait(2s);
    // The bowl starts half full, so 0.5 means that not a drop arrived.
    EXPECT_EQ(bowl()->milkLevel(), 0.5);
    EXPECT_FALSE(heard("liquid.mp3"));
    EXPECT_FALSE(shows("accelerometer"));
}

TEST_F(BreakfastTest, WithoutATabletTheDiscTurnsTheCartonAndOnlyTheDiscIsTaken) {
    enter(kMilkAndCerealsScene);
    bringOverBowl(*this, "milkbox1");
    const Vec2 disc = centerOf(kTiltKnobName);
    EXPECT_EQ(find(kTiltKnobName)->size(), Size(60, 60));
    // The disc is 60 across, so a touch 38 from its centre lies 8 outside its edge and must not
    // turn the carton.
    drag(disc + Vec2{-38, 0}, disc + Vec2{-38, 100});
    EXPECT_EQ(find("milkbox1.png")->parent()->rotation, 0) << "beside the disc";
    drag(disc, disc + Vec2{0, 100});
    // Dragging down by 100 turns the carton's parent by 60 degrees; the picture itself is not what
    // rotates.
    EXPECT_DOUBLE_EQ(find("milkbox1.png")->parent()->rotation, 60);
}

// At 16:9 the play button grows over the disc at rest, and is what a child touches next.
TEST_F(BreakfastTest, TheGrownPlayButtonComesAboveTheDisc) {
    options.screen = kScreen16x9;
    enter(kMilkAndCerealsScene);
    for (const char* recipient : {"milkbox2", "cerealsbox1", "cerealsbox4"}) {
        bringOverBowl(*this, recipient);
        tiltTo(*this, 110);
        wait(2800ms);
        tiltTo(*this, 0);
    }
    waitFor("playbutton_big.png");
    wait(3s);
    // Taps where the disc lies, and reaching the next scene proves that the button on top took the
    // touch.
    tap(centerOf(kTiltKnobName));
    waitForScene(kSetTheTableScene);
}

TEST_F(BreakfastTest, MilkIsTintedByItsShareOfChocolate) {
    enterBowlOnTablet();
    const auto milk = find("images/milk.png").as<Image>();
    pourMilk("milkbox1", 30);
    EXPECT_NEAR(milk->fill.color.r, 85 / 255.0, 1e-9);
    pourMilk("milkbox2", 30);
    // After 30 frames of each carton the colour is the mean of white and chocolate; in blue that
    // is (1 + 29/255) / 2, about 0.557.
    EXPECT_NEAR(milk->fill.color.b, (1 + 29 / 255.0) / 2, 1e-9);
    // Each frame of milk adds 0.005, so 60 frames lift the level from 0.5 to 0.8. The next 60
    // would make 1.1, and the level stops at 1.
    EXPECT_NEAR(bowl()->milkLevel(), 0.8, 1e-9);
    pourMilk("milkbox1", 60);
    EXPECT_EQ(bowl()->milkLevel(), 1);
    // A full bowl without cereal is not enough to go on.
    EXPECT_FALSE(shows("playbutton_big.png"));
}

TEST_F(BreakfastTest, CerealLandsInTheBowlAndIsEnoughWithFortyFramesOfMilk) {
    enterBowlOnTablet();
    for (const auto& [box, angle] : {std::pair{"cerealsbox2", 91}, {"cerealsbox3", 120}}) {
        bringOverBowl(*this, box);
        tiltTo(*this, angle);
        wait(2s);
        tiltTo(*this, 0);
    }
    // The frames of both cartons add up: 39 leave the button hidden and one more from the other
    // carton reaches forty.
    pourMilk("milkbox2", 39);
    EXPECT_FALSE(shows("playbutton_big.png"));
    pourMilk("milkbox1", 1);
    EXPECT_TRUE(shows("playbutton_big.png"));

    auto pieces = findAll("cereal2.png");
    for (const auto& piece : findAll("cereal3.png"))
        pieces.push_back(piece);
    // Every piece counted by the bowl must still exist as a picture, and the loop below then
    // checks that each lies within the bowl.
    EXPECT_EQ(std::ssize(pieces), bowl()->piecesMade());
    for (const auto& piece : pieces)
        EXPECT_TRUE(find("bowl.png")->contentBounds().contains(piece->position));
}

TEST_F(BreakfastTest, OfTwoQuickTapsOnlyTheSecondStaysOverTheBowl) {
    enterBowlOnTablet();
    const Vec2 home = centerOf("milkbox1.png");
    tap("milkbox1.png");
    // The second box is called while the first carton is still on its way, which must send that
    // carton back home.
    bringOverBowl(*this, "cerealsbox3");
    wait(100ms);
    EXPECT_LT(distance(centerOf("milkbox1.png"), home), 0.01);
}

// Setting the table

TEST_F(BreakfastTest, AThingSnapsFromAHundredAwayAndNoFurther) {
    enter(kSetTheTableScene);
    const auto glass = find("glass.png");
    const Vec2 home = glass->position;
    const Vec2 goal = find("glassreference.png")->position;
    // Half a unit beyond the reach of 100 the glass goes home and shrinks again, without the sound
    // for a mistake; at exactly 100 it snaps to its goal.
    drag(home, goal + Vec2{100.5, 0});
    wait(200ms);
    EXPECT_EQ(glass->position, home);
    EXPECT_NEAR(glass->contentBounds().width(), 63, 0.01);
    EXPECT_FALSE(heard("gamewrong.mp3"));

    drag(home, goal + Vec2{100, 0});
    wait(200ms);
    // Trying to drag the glass away again shows that a laid thing can no longer be picked up.
    drag(goal, home);
    EXPECT_EQ(glass->position, goal);
    EXPECT_EQ(glass->scale.x, 1);
    EXPECT_FALSE(shows("glassreference.png"));
}

TEST_F(BreakfastTest, TheLastThingNamesTheGameAndTheOverlayOpensTwoSecondsLater) {
    enterGame("dawn", "breakfast");
    enter(kSetTheTableScene);
    // The cast to a reference throws if the scene is of another type, so the test cannot go on
    // with a wrong one.
    const auto& table = dynamic_cast<const ReplayableGame&>(*engine().scenes().find(kSetTheTableScene));
    for (const char* thing : {"napkin", "cereals", "fruit", "glass", "plate"})
        layThing(*this, thing);
    // The name stays unset until the sixth thing is laid, so five things do not yet count as a
    // finished game.
    EXPECT_EQ(table.pName, std::nullopt);
    drag("cutlery.png", "cutleryreference.png");
    EXPECT_EQ(table.pName, "breakfast");
    wait(1800ms);
    EXPECT_EQ(overlay(), "");
    waitForOverlay("scenes.gamecompleted", 300ms);
}

TEST_F(BreakfastTest, AThingDroppedAtTheVeryTopWaitsBeforeGoingBack) {
    options.screen = kScreen4x3;
    enter(kSetTheTableScene);
    const auto napkin = find("napkin.png");
    const Vec2 home = napkin->position;
    // Dropped 201 above its place, the napkin stays for more than 1.4 s and is home by 1.7 s,
    // unlike the glass above, which is back within 200 ms.
    drag(home, home - Vec2{0, 201});
    wait(1400ms);
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_NE(napkin->position, home);
    wait(300ms);
    EXPECT_EQ(napkin->position, home);
}

// Leaving, and bad data

TEST_F(BreakfastTest, LeavingAnyStageLeavesNothingBehind) {
    enterGame("dawn", "breakfast");
    cut("strawberry");
    expectNothingAfterLeaving();

    enter(kMilkAndCerealsScene);
    bringOverBowl(*this, "milkbox1");
    tiltTo(*this, 120);
    waitForSound("liquid.mp3");
    expectNothingAfterLeaving();

    enter(kSetTheTableScene);
    // Lays everything and leaves within the two seconds before the overlay, so the game must not
    // be marked as completed.
    for (const char* thing : {"napkin", "cereals", "fruit", "glass", "plate", "cutlery"})
        layThing(*this, thing);
    expectNothingAfterLeaving();
    EXPECT_FALSE(isCompleted("dawn", "breakfast"));
}

TEST_F(BreakfastTest, ADamagedFileIsNamedAndTheBackButtonWorks) {
    writeResource("specialgames/breakfast/images/pearslice.json", "{");
    enterGame("dawn", "breakfast");
    // ElementsAre with one matcher demands exactly one error, so a follow-up error from the
    // half-built scene would fail the test.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("pearslice.json")));
    expectNothingAfterLeaving();
}

} // namespace
} // namespace daybook::breakfast
