// The pot, the fryer, the grill and the microwave, from the fridge to the mouth.
#include "engine/physics/physics.hpp"
#include "kitchentest.hpp"
#include "specialgames/deredadovevi/boil.hpp"
#include "specialgames/deredadovevi/grill.hpp"

namespace daybook::kitchen {
namespace {

// Starts each test in the kitchen with the same three foods. A food's cooking data outlives the
// station it was in, so tests cook at a station, leave it, and then read the time or feed the
// food.
class CookingTest : public KitchenTest {
public:
    // The time limits decide the verdicts below: a potato is good at 48.5 and 110 but spoilt at
    // 200, and a steak is good at 70 but bad at 90. Broccoli has no limits of its own.
    static constexpr const char* kLarder = R"(
        <item scaleFactor="0.77" color="#e8c686" mincookingtime="30" maxcookingtime="120">potato.png</item>
        <item scaleFactor="0.9" color="#dd555c" mincookingtime="25" maxcookingtime="80">steak.png</item>
        <item scaleFactor="0.76" color="#4fae35">broccoli.png</item>)";
    /// Food goes on cooking while the back button springs back.
    static constexpr Duration kLeaving = 1s;

    void SetUp() override { enterWith(kLarder); }

    static double cooked(const Ref<Food>& food) { return food->pCookingData->cookingtime; }
    bool isLooping() { return engine().audio().isPlaying(Station::kLoopChannel); }
    // Blend says how far the station's texture has come in. Waiting for it stops the cooking at a
    // chosen degree without relying on the station's speed.
    void waitForBlend(const Ref<Food>& food, double blend) {
        waitUntil([&] { return food->blend() >= blend; });
    }
    Ref<Emitter> emitter(const char* file) { return find(file).as<Emitter>(); }

    /// How the fryer's bubbles lie against its oil: "over" all of it, "under" all of it, or "between".
    std::string bubblesAgainstTheOil() {
        // The fryer's parts share one parent, and the order of its children is the drawing order.
        // With oil at places 2 to 10, bubbles at 11 and 12 are "over", at 0 and 1 "under", and at
        // 5 "between".
        const auto& layers = find("fryerback.png")->parent()->children();
        const auto depth = [&](const Ref<DisplayObject>& object) {
            return std::ranges::find_if(layers,
                                        [&](const auto& layer) { return layer.get() == object.get(); }) -
                   layers.begin();
        };
        std::vector<std::ptrdiff_t> oil, bubbles;
        std::ranges::transform(findAll("liquid"), std::back_inserter(oil), depth);
        std::ranges::transform(findAll("bubble"), std::back_inserter(bubbles), depth);
        EXPECT_THAT(oil, testing::SizeIs(9));
        EXPECT_THAT(bubbles, testing::Not(testing::IsEmpty()));
        if (std::ranges::min(bubbles) > std::ranges::max(oil))
            return "over";
        return std::ranges::max(bubbles) < std::ranges::min(oil) ? "under" : "between";
    }

    /// No icon leads there.
    void sendToMicrowave(const Ref<Food>& food) {
        // The collection is passed by address, so the station works on the kitchen's own foods,
        // and the group id tells it which dish to start with.
        enter(kMicrowaveScene, StationParams{&collection(), food->pGroupId});
    }
};

// Without any move the factor starts at 1 and has crept up to only 1.0125 by the fourteenth call.
// A move of 175 raises it to 3, while 5000 gives no more than 8, so a wild stroke has a limited
// effect.
TEST(Stirring, CountsTheLatestMovesAgainstTheFrames) {
    Stirring stirring;
    EXPECT_EQ(stirring.nextFactor(), 1);
    for (int frame = 0; frame < 12; ++frame)
        stirring.nextFactor();
    EXPECT_DOUBLE_EQ(stirring.nextFactor(), 1.0125);

    stirring.addMove(175);
    EXPECT_DOUBLE_EQ(stirring.nextFactor(), 3);
    stirring.addMove(5000);
    EXPECT_EQ(stirring.nextFactor(), 8);
}

TEST_F(CookingTest, BoilingMakesARawPotatoGoodAndTooMuchOfItSpoilsIt) {
    const auto other = takeAside("potato.png");
    const auto potato = take("potato.png");
    // A raw potato is refused but not used up, so the same one can be cooked next.
    EXPECT_EQ(feed(potato), "no");

    sendTo(potato, "pot", kBoilScene);
    EXPECT_TRUE(heard("boil.mp3") && isLooping());
    snap("in");
    // The second spent leaving still cooks, so it is taken off the wait. The potato boils for 9.7
    // s in all, and at 5 units a second that makes 48.5.
    wait(9700ms - kLeaving);
    leaveStation();
    EXPECT_NEAR(cooked(potato), 48.5, 1);
    EXPECT_EQ(cooked(other), 0);
    EXPECT_FALSE(isLooping());
    EXPECT_THAT(feed(potato), isGood());

    // At that speed 25 s would give more than 100, but one visit adds no more than 100. The second
    // visit adds another 100, and 200 is beyond the potato's limit of 120.
    for (const double total : {100, 200}) {
        sendTo(other, "pot", kBoilScene);
        wait(25s);
        snap("boiled");
        leaveStation();
        EXPECT_DOUBLE_EQ(cooked(other), total);
    }
    EXPECT_EQ(feed(other), "uneatable");
}

TEST_F(CookingTest, AStationsTextureChangesNothingUntilItBlendsIn) {
    const auto potato = take("potato.png");
    wait(1s);
    const Bitmap raw = lookOf(*potato);
    // Preparing the texture must leave the look as it was, because the blend is still zero.
    collection().createCompositeFill(*potato, File{kFolder.image("boiltexture.jpg")},
                                     Composite::Effect::Average);
    EXPECT_LT(difference(lookOf(*potato), raw), 0.1) << "no line is drawn round it either";
}

TEST_F(CookingTest, FoodStaysInThePotUntilItIsStirredHard) {
    const auto steak = take("steak.png");
    const auto broccoli = take("broccoli.png");
    const auto potato = take("potato.png");
    sendTo(potato, "pot", kBoilScene);
    pullDish(screenCenter() - Vec2{300, 100});
    wait(400ms);
    shakeBottle("salt", 2);
    // Each shake adds 10. It reaches the foods in the pot, including the steak just pulled in, but
    // not the broccoli still on its dish.
    EXPECT_EQ(potato->pCookingData->salt, 20);
    EXPECT_EQ(steak->pCookingData->salt, 20);
    EXPECT_EQ(broccoli->pCookingData->salt, 0);

    // Left alone for 150 frames, both foods have to float inside this box of 300 by 70 near the
    // middle of the pot.
    const Bounds water = Bounds::around(screenCenter() + Vec2{20, -30}, {300, 70});
    for (int frame = 0; frame < 150; ++frame) {
        step();
        ASSERT_TRUE(water.contains(potato->position) && water.contains(steak->position));
    }
    EXPECT_FALSE(shows("watersplashemitter.json"));
    EXPECT_LT(findAll("bubble").size(), 31u);

    const auto spoon = find("spoon.png");
    const double spoonY = spoon->position.y;
    down(spoon->localToContent({0, -140}));
    // The references turn false when the foods are thrown out, which ends the loop; 400 strokes
    // are the limit if they never are.
    for (int stroke = 0; stroke < 400 && (potato || steak); ++stroke) {
        move(screenCenter() + Vec2{stroke % 2 ? 400 : -400, -150}, 3);
        // The finger swings 400 to each side, but the spoon goes only 150 from its resting place
        // and keeps its height.
        ASSERT_EQ(spoon->position, Vec2(screenCenter().x + 54 + (stroke % 2 ? 150 : -150), spoonY));
        if (stroke == 6)
            snap("stirred");
    }
    up();
    EXPECT_TRUE(heard("fiu.mp3") && shows("watersplashemitter.json"));
    leaveStation();
    // What is stirred out of the pot is lost and does not return to the kitchen.
    EXPECT_EQ(foods(), Foods{broccoli});
}

TEST_F(CookingTest, FoodGlidingIntoThePotAsItIsLeftGoesOnGliding) {
    const auto other = takeAside("potato.png");
    const auto potato = take("potato.png");
    sendTo(potato, "pot", kBoilScene);
    wait(2s);
    // The first finger keeps hold of the dish while the second works the back button, so that the
    // dish can be let go 100 ms before the button answers.
    down(findAll("dish").at(0));
    move(screenCenter() - Vec2{300, 100}, 6);
    // The back button answers a second after it is let go: the other dish is let go just before.
    down("stationback", 1);
    up(1);
    wait(900ms);
    up();
    // The pot books the cooking time only when it is left, so the first value above zero marks the
    // button's answer.
    waitUntil([&] { return cooked(potato) > 0; }, 200ms, "the back button's answer");
    // In the pot a blend of 0.8 stands for the full 100, so a blend of 0.4 would be booked as 50.
    EXPECT_NEAR(cooked(potato), potato->blend() / 0.8 * 100, 1e-9);
    const Vec2 gliding = other->position;
    step();
    EXPECT_NE(other->position, gliding);
    waitForScene(kKitchenScene);
}

TEST_F(CookingTest, FoodFriesOnlyWhileTheBasketIsDown) {
    const auto potato = take("potato.png");
    sendTo(potato, "fryer", kFryScene);
    wait(2s);
    snap("up");
    // While the basket is up nothing cooks, no loop plays, and the bubbles stay hidden beneath the
    // oil.
    EXPECT_EQ(potato->blend(), 0);
    EXPECT_FALSE(isLooping());
    EXPECT_EQ(bubblesAgainstTheOil(), "under");
    const double raised = potato->position.y;

    tap("fryerback.png");
    tap("fryerback.png"); // the basket is still moving
    waitForBlend(potato, 0.4);
    // Lowering moves the food 60 down. Had the second tap counted, the basket would have come up
    // again.
    EXPECT_NEAR(potato->position.y, raised + 60, 3);
    EXPECT_TRUE(isLooping());
    EXPECT_EQ(bubblesAgainstTheOil(), "over");
    snap("down");
    tap("fryerback.png");
    wait(3s);
    EXPECT_NEAR(potato->position.y, raised, 3);
    // Raising the basket already books the time, without leaving the station. Here a blend of 0.4
    // is worth 40.
    EXPECT_NEAR(cooked(potato), 40, 1);
    EXPECT_FALSE(isLooping());

    tap("fryerback.png");
    wait(7s);
    // The second lowering must bring the loop back at full volume after the first raising silenced
    // it.
    EXPECT_EQ(engine().audio().volume(Station::kLoopChannel), 1);
    leaveStation();
    // The second frying goes on from 40 and stops at 100.
    EXPECT_DOUBLE_EQ(cooked(potato), 100);
    wait(1s);
    snap("fried");
    EXPECT_THAT(feed(potato), isGood());
}

TEST_F(CookingTest, FoodDroppedIntoTheOilWaitsForTheNextLowering) {
    const auto late = takeAside("broccoli.png");
    const auto potato = take("potato.png");
    sendTo(potato, "fryer", kFryScene);
    tap("fryerback.png");
    // The broccoli falls in while the basket is already down, so it misses this frying and stays
    // at 0 through all 11 s.
    pullDish(screenCenter() - Vec2{0, 150});
    wait(11s);
    tap("fryerback.png");
    wait(1s);
    snap("one-fried");
    EXPECT_EQ(cooked(late), 0);

    tap("fryerback.png");
    waitForBlend(late, 0.5);
    tap("fryerback.png");
    wait(1s);
    leaveStation();
    EXPECT_NEAR(cooked(late), 50, 1);
    // The potato was done after the first lowering, so the second one adds nothing to it.
    EXPECT_DOUBLE_EQ(cooked(potato), 100);
}

TEST_F(CookingTest, LeavingWhileTheBasketMovesLetsTheWorldRun) {
    const auto potato = take("potato.png");
    sendTo(potato, "fryer", kFryScene);
    tap("stationback");
    // The back button answers a second after its tap, so the basket starts to move 150 ms before
    // the station is left.
    wait(kLeaving - 150ms);
    tap("fryerback.png");
    ASSERT_TRUE(engine().physics().isPaused());
    waitForScene(kKitchenScene);
    wait(2s);
    // The basket's movement pauses the physics. If leaving cut it short without ending the pause,
    // the potato would hang in the kitchen and not fall to the height checked below.
    EXPECT_FALSE(engine().physics().isPaused());
    EXPECT_NEAR(potato->contentBounds().yMax, screenCenter().y + 300, 30);
}

TEST_F(CookingTest, GrilledFoodRestsAndCanBeSavedFromBurning) {
    const auto steak = takeAside("steak.png");
    const auto other = take("steak.png");
    sendTo(steak, "grill", kGrillScene);
    EXPECT_TRUE(heard("grill.mp3") && isLooping());
    wait(1s);
    snap("raw");
    shakeBottle("ketchup", 1);
    // Unlike salt at the pot, ketchup shaken here also reaches food that is not on the grill.
    EXPECT_EQ(other->pCookingData->ketchup, 10) << "the grill seasons the shelf too";

    const double before = steak->position.y;
    down(gripOn(*steak));
    move(screenCenter() - Vec2{0, 100}, 10);
    wait(500ms);
    // The steak follows the finger upwards, and once let go it must fall back to about its old
    // height.
    EXPECT_LT(steak->position.y, before - 150);
    up();
    wait(17s);
    EXPECT_NEAR(steak->position.y, before, 40);
    EXPECT_FALSE(shows("grillburningfoodemitter.json"));
    snap("grilled");
    leaveStation();
    // A steak that is done but not yet burning is booked as 70, inside its limit of 80.
    EXPECT_DOUBLE_EQ(cooked(steak), 70);
    EXPECT_THAT(feed(steak), isGood());

    sendTo(other, "grill", kGrillScene);
    // Past that point the food burns, with the flames at its position. Taken off in time it still
    // exists, but its 90 is over the limit, so it is bad to eat.
    waitForBlend(other, 0.87);
    EXPECT_EQ(emitter("grillburningfoodemitter.json")->position, other->position);
    leaveStation();
    EXPECT_NEAR(cooked(other), 90, 1);
    wait(10s);
    EXPECT_THAT(feed(other), isBad());
}

TEST_F(CookingTest, FoodHeldByTwoFingersFallsBackIntoThePan) {
    const auto steak = take("steak.png");
    sendTo(steak, "grill", kGrillScene);
    wait(1s);
    down(gripOn(*steak));
    move(screenCenter() - Vec2{0, 150}, 10);
    wait(500ms);
    // The second finger takes hold before the first lets go. Both holds must end with their
    // fingers, or the steak would stay hanging in the air.
    down(gripOn(*steak), 1);
    up();
    up(1);
    wait(2s);
    EXPECT_GT(steak->position.y, screenCenter().y + 50);
}

TEST_F(CookingTest, ThePanWouldFollowAFingerInSmallStepsAndOnlyOverTheFlames) {
    enter(kGrillScene);
    const auto pan = find("grillfront.png");
    const Vec2 rest = pan->position;
    auto& grill = dynamic_cast<Grill&>(*engine().scenes().currentScene());
    // The handler is called directly with made-up touches, so only its own limits on the pan's
    // movement are tested.
    grill.onTouchPaella({Touch::Phase::Began, 0, rest});
    grill.onTouchPaella({Touch::Phase::Moved, 0, rest + Vec2{0, 100}});
    // A move below the resting place is refused.
    EXPECT_EQ(pan->position, rest);
    grill.onTouchPaella({Touch::Phase::Moved, 0, rest + Vec2{4, -100}});
    // One move shifts the pan by no more than 10 upwards: of (4, -100) the 4 is kept whole and the
    // -100 becomes -10. The back of the pan has to go along with the front.
    EXPECT_EQ(pan->position, rest + Vec2(4, -10));
    EXPECT_EQ(find("grillback.png")->position, pan->position);
}

TEST_F(CookingTest, ShakingThrowsFoodOutOfTheFryerButNotOutOfThePot) {
    const auto potato = take("potato.png");
    sendTo(potato, "pot", kBoilScene);
    shake();
    wait(1s);
    ASSERT_LT(distance(potato->position, screenCenter()), 200);
    leaveStation();

    wait(1s);
    sendTo(potato, "fryer", kFryScene);
    // How a shake throws the food is left open, so up to 30 are tried until the potato is gone.
    for (int shakes = 0; potato && shakes < 30; ++shakes) {
        shake();
        wait(500ms);
    }
    ASSERT_FALSE(potato);
    const double raised = centerOf("basketfront.png").y;
    tap("fryerback.png");
    wait(300ms);
    // An empty basket must still go down its 60, start the loop and let the physics run on.
    EXPECT_EQ(centerOf("basketfront.png").y, raised + 60);
    EXPECT_TRUE(isLooping());
    EXPECT_FALSE(engine().physics().isPaused());
}

TEST_F(CookingTest, FoodLeftOnTheGrillBurnsAwayEvenWhileHeld) {
    const auto late = takeAside("broccoli.png");
    const auto steak = take("steak.png");
    sendTo(steak, "grill", kGrillScene);
    wait(15s);
    pullDish(screenCenter() + Vec2{100, -100});
    wait(14s);
    snap("burning");
    // After 29 s the steak is burning but still there; being held does not save it in the next 4
    // s.
    ASSERT_TRUE(steak);

    down(gripOn(*steak));
    waitUntil([&] { return !steak; }, 4s);
    // The finger is still down although its food no longer exists, so this move must cope with a
    // hold on nothing.
    move(screenCenter(), 5);
    snap("burnt");
    up();
    // Either of the two splats may be played.
    EXPECT_TRUE(heard("splat1.mp3") || heard("splat2.mp3"));
    EXPECT_TRUE(shows("grillexplosionemitter.json"));
    EXPECT_FALSE(emitter("grillburningfoodemitter.json")->isEmitting());
    leaveStation();
    // The broccoli came 15 s later and has not yet had time to burn away.
    EXPECT_EQ(foods(), Foods{late});
}

TEST_F(CookingTest, TheMicrowaveCooksByTheSecond) {
    const auto potato = take("potato.png");
    sendToMicrowave(potato);
    snap("open");
    tap("minus");
    // Ten seconds is the shortest time, so minus changes nothing.
    EXPECT_TRUE(heard("beep.mp3") && showsText("00:10"));

    tap("startstop");
    wait(3200ms);
    EXPECT_TRUE(shows("closeddoor.png") && showsText("00:07") && isLooping());
    snap("running");
    tap("startstop");
    // Only whole seconds count, at 10 units each: 3.2 s give 30, and stopping books them at once.
    EXPECT_EQ(cooked(potato), 30);
    EXPECT_FALSE(emitter("grillsmokeemitter.json")->isEmitting() || isLooping());

    takeSounds();
    tap("startstop");
    // The second start goes on with the 7 s that were left, and the clock is set back to ten
    // seconds after the bell.
    waitForSound("microwavebell.mp3", 7100ms);
    EXPECT_TRUE(shows("openeddoor.png") && showsText("00:10"));
    EXPECT_TRUE(emitter("grillsmokeemitter.json")->isEmitting());

    // Leaving ends a run.
    tap("startstop");
    // Together with the second spent leaving this makes 1.8 s, of which one whole second counts:
    // 30 + 70 + 10 = 110, still under the potato's limit of 120.
    wait(1800ms - kLeaving);
    leaveStation();
    EXPECT_EQ(cooked(potato), 110);
    wait(1s);
    EXPECT_THAT(feed(potato), isGood());
}

TEST_F(CookingTest, ADishGlidesIntoTheMicrowaveWhoseBackButtonIsWide) {
    const auto late = takeAside("broccoli.png");
    sendToMicrowave(take("potato.png"));
    pullDish(screenCenter() - Vec2{500, 100});
    // Just after the pull the dish is still far to the left, which shows that it glides and does
    // not jump.
    EXPECT_LT(late->position.x, screenCenter().x - 300);
    wait(400ms);
    EXPECT_TRUE(find("microwave.png")->contentBounds().contains(late->position));

    const Bounds back = find("resource/common/backbutton.png")->contentBounds();
    EXPECT_EQ(back.size(), Size(182, 83));
    // The button ends at the right edge less the correction for wide screens; 91 is half of its
    // width of 182.
    EXPECT_EQ(back.center(), Vec2(engine().screen().width() - app().gWideScreenCorrection - 91, 50));
}

TEST_F(CookingTest, TheMicrowaveShakesFoodAndThenBurstsIt) {
    const auto broccoli = take("broccoli.png");
    sendToMicrowave(broccoli);
    // The longer time is needed because the food bursts only after more than 16 s, when a run of
    // ten seconds would be over.
    for (int press = 0; press < 7; ++press)
        tap("plus");
    EXPECT_TRUE(showsText("01:00"));

    const Vec2 rest = broccoli->position;
    tap("startstop");
    wait(10800ms);
    // The food lies perfectly still at first, so any change of position means that the shaking has
    // begun, which has to happen within the next second.
    EXPECT_EQ(broccoli->position, rest);
    waitUntil([&] { return broccoli->position != rest; }, 1s);
    wait(5500ms);
    ASSERT_TRUE(broccoli);
    waitUntil([&] { return !broccoli; }, 3s);
    wait(150ms);
    snap("burst");
    EXPECT_TRUE(shows("cutemitter.json"));
    leaveStation();
    EXPECT_TRUE(foods().empty());
}

TEST_F(CookingTest, PiecesKeepTheirLookSizeAndOutlineFromStationToStation) {
    const auto potato = take("potato.png");
    sendTo(potato, "knife", kCutScene);
    wait(1500ms);
    drag(potato->position - Vec2{0, 150}, potato->position + Vec2{0, 130}, 14);
    leaveStation();
    ASSERT_EQ(foods().size(), 2u);
    const auto piece = foods().front();
    // Taken before any cooking and compared after each station, so that small changes cannot add
    // up unnoticed.
    const Outline outline = piece->outline();

    const std::pair<const char*, const char*> stations[] = {
        {"pot", kBoilScene}, {"fryer", kFryScene}, {"grill", kGrillScene}, {"knife", kCutScene}};
    for (const auto& [icon, station] : stations) {
        SCOPED_TRACE(icon);
        wait(1500ms);
        const Bitmap before = lookOf(*piece);
        sendTo(piece, icon, station);
        // At the fryer nothing cooks until the basket is lowered.
        if (shows("fryerback.png"))
            tap("fryerback.png");
        wait(20s);
        const Bitmap inside = lookOf(*piece);
        // Each station that cooks must change the look visibly, while the knife must leave it
        // alone. The look from inside must then survive the way back to the kitchen.
        EXPECT_EQ(difference(before, inside) > 3, station != kCutScene);
        leaveStation();
        wait(1s);
        snap(icon);
        ASSERT_TRUE(piece);
        EXPECT_LT(difference(lookOf(*piece), inside), 1.5);
        EXPECT_EQ(piece->outline(), outline);
        EXPECT_EQ(piece->scale, Vec2(1, 1));
    }
    // Both pieces add to the record that they share.
    EXPECT_DOUBLE_EQ(cooked(piece), 2 * (100 + 100 + 70));
}

TEST_F(CookingTest, EveryStationShowsATestDishWhenEnteredWithoutOne) {
    const std::pair<const char*, std::size_t> dishes[] = {
        {kBoilScene, 7}, {kFryScene, 1}, {kGrillScene, 6}, {kMicrowaveScene, 10}, {kMixScene, 8}};
    for (const auto& [station, count] : dishes) {
        // Entered without StationParams, a station lays out foods of its own. They must not turn
        // up among the kitchen's foods after leaving.
        enter(station);
        wait(1500ms);
        EXPECT_EQ(findAll<Food>().size(), count) << station;
        snap("test-dish");
        leaveStation();
        EXPECT_TRUE(foods().empty());
    }
}

} // namespace
} // namespace daybook::kitchen
