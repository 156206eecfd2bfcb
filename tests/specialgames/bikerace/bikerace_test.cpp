/*
 * Checks the bike race from its bare arithmetic up to whole games played through the menu. The
 * first two tests call the ride and the computers' force directly, with no scene. The rest run on
 * BikeRaceTest, which enters the game, drives it with taps and waits on the engine's clock, then
 * reads bikes, sounds and overlays. Tests that change an option and restart set the option first.
 * The picture tests tie the artwork to the rules in code, so a redrawn layer or finish line can
 * fail them too.
 */
#include "specialgames/bikerace/bikerace.hpp"

#include "engine/render/texture.hpp"
#include "specialgames/bikerace/names.hpp"
#include "support/play/bikerace.hpp"

namespace daybook::bikerace {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests ask about the ride sound by this number, so it has to match the channel the game plays
// that sound on; otherwise the checks for silence would pass without testing anything.
constexpr int kRideChannel = 17;

// The force in effect drops by 0.09 each frame, from 0.6 in the first to -0.57 in the fourteenth,
// and the speed is its running sum: 0.6, then 0.6 + 0.51 = 1.11, then 1.11 + 0.42 = 1.53.
TEST(BikeRaceRules, AStrokeCarriesABikeAndThenLetsItRollBackToItsBound) {
    Ride ride = rideIn(kUserLane, 480);
    // A leftover speed that push() has to discard; if it survived, the first frame would move the
    // bike by far more than 0.6.
    ride.pSpeed = 5;
    ride.push(kUserForce);
    double x = 0;
    for (const double speed :
         {0.6, 1.11, 1.53, 1.86, 2.1, 2.25, 2.31, 2.28, 2.16, 1.95, 1.65, 1.26, 0.78, 0.21}) {
        // The argument is evaluated before the exchange, so advance() still sees the old x, which
        // then comes back as before.
        const double before = std::exchange(x, ride.advance(x));
        EXPECT_NEAR(x - before, speed, 1e-9);
    }
    for (int frame = 0; frame < 6; ++frame)
        x = ride.advance(x);
    // This is the 21st frame, when the force has reached 0.6 - 20 * 0.09 = -1.2. The speed kept
    // from the frame before is held at -2, yet the move itself is the full -3.2.
    EXPECT_NEAR(ride.advance(x) - x, -2 - 1.2, 1e-9) << "the floor holds only after the move";
    for (int frame = 0; frame < 30; ++frame)
        x = ride.advance(x);
    // Thirty more frames at over 3 a frame would go far past -50, so the exact value shows the
    // left bound at work.
    EXPECT_EQ(x, -50);
}

TEST(BikeRaceRules, OnlyAComputerThatIsAheadSkipsStrokes) {
    Random random;
    int skipped = 0;
    for (int stroke = 0; stroke < 2000; ++stroke) {
        // Without a lead the force stays between 0.5 and 1, so no stroke is skipped.
        EXPECT_NEAR(computerForce(random, false), 0.75, 0.25);
        skipped += computerForce(random, true) == 0;
    }
    // Expects about 30 percent of 2000 strokes to be skipped. The margin of 70 is a little over
    // three standard deviations, the deviation being about 20.
    EXPECT_NEAR(skipped, 600, 70);
}

class BikeRaceTest : public JourneyTest {
public:
    Ref<Bike> bike(const Lane& lane) { return find(lane.skeleton).as<Bike>(); }
    // Side 0 or 1 is an index into the pedal pictures in the order the scene holds them; at()
    // throws if the picture is missing.
    Vec2 pedal(int side) { return centerOf(findAll("button.png").at(side)); }
    Bitmap picture(const std::string& file) { return find(file).as<Image>()->fill.image->decode(); }
};

TEST_F(BikeRaceTest, IsWonFromTheMenuAndReplayedAfresh) {
    enterGame("sunset", "bikerace");
    EXPECT_TRUE(heard("en/bikerace.mp3"));
    const Vec2 start = bike(kUserLane)->position;
    playBikeRace(*this);
    EXPECT_EQ(bike(kUserLane)->getCurrentAnimation(), "win");
    EXPECT_EQ(bike(kNearLane)->getCurrentAnimation(), "idle");
    EXPECT_TRUE(isCompleted("sunset", "bikerace"));

    pressReplay();
    waitForScene(kGame.firstScene);
    EXPECT_EQ(bike(kUserLane)->position, start);
    startBikeRace(*this);
    pedalToTheFinish(*this, 400ms);
    waitForVictory();
}

TEST_F(BikeRaceTest, ThreePressesASecondWinWhateverTheComputersLuck) {
    // Repeats the race with five seeds, so that winning does not hang on one lucky run of the
    // computers' skipped strokes.
    for (options.seed = 2; options.seed <= 6; ++options.seed) {
        restart();
        enter(kGame.firstScene);
        startBikeRace(*this);
        pedalToTheFinish(*this);
        EXPECT_EQ(bike(kUserLane)->getCurrentAnimation(1), "happymouth") << "seed " << options.seed;
    }
}

TEST_F(BikeRaceTest, IsLostWithoutPedallingAndStillCountsAsPlayed) {
    enterGame("sunset", "bikerace");
    startBikeRace(*this);
    waitForSound("crowd.mp3", 18s);
    snap("crossing");
    EXPECT_FALSE(shows("taphint"));
    // With no stroke the child's bike has rolled back to its left bound, 530 left of the middle.
    EXPECT_EQ(bike(kUserLane)->position.x, screenCenter().x - 530);

    // A press after the crossing must neither sound nor count.
    pressPedal(*this, 0);
    EXPECT_FALSE(heard("pedal1.mp3"));
    // The ride sound still plays 1.8 s on and has stopped by the time the bell rings, at most 200
    // ms later.
    wait(1800ms);
    EXPECT_TRUE(engine().audio().isPlaying(kRideChannel));
    waitForSound("ring.mp3", 200ms);
    EXPECT_FALSE(engine().audio().isActive(kRideChannel));
    wait(2900ms);
    snap("lost");
    EXPECT_EQ(overlay(), "");
    waitForDefeat(1s);
    // A lost race is marked as completed just like a won one.
    EXPECT_TRUE(isCompleted("sunset", "bikerace"));
}

TEST_F(BikeRaceTest, TheCountdownShowsAndSaysOneWordAtATime) {
    enter(kGame.firstScene);
    tap("playbutton_big.png");
    waitForSound("bikerace_count1.mp3");
    const Duration began = engine().now();
    // Words follow each other every 600 + 900 = 1500 ms, so they are checked at 600, 2100 and 3600
    // ms. The ride sound is due 200 ms after the last check, at 3800 ms.
    for (const std::string_view word : {"READY", "STEADY", "GO!"}) {
        EXPECT_FALSE(heard("bikeride.mp3"));
        wait(600ms);
        for (const std::string_view other : {"READY", "STEADY", "GO!"})
            EXPECT_EQ(showsText(other), other == word) << other;
        if (word != "GO!")
            wait(900ms);
    }
    EXPECT_TRUE(heard("bikerace_count2.mp3") && heard("bikerace_count3.mp3"));
    waitForSound("bikeride.mp3");
    EXPECT_NEAR((engine().now() - began) / 1ms, 3800, 35);
}

TEST_F(BikeRaceTest, PedalsCountInTurnAndTheHintLeadsTheFirstTenPresses) {
    enter(kGame.firstScene);
    pressPedal(*this, 0);
    EXPECT_FALSE(heard("pedal1.mp3")) << "before the start";
    startBikeRace(*this);
    EXPECT_EQ(find("taphint")->position, pedal(0));
    pressPedal(*this, 0);
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("pedal1.mp3")));

    // Nine more presses on the same pedal give no sound and no push, so the force of the first
    // stroke decays below zero.
    for (int press = 2; press <= 10; ++press)
        pressPedal(*this, 0);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_LT(bike(kUserLane)->pRide.pForce, 0);
    // After ten presses the hint is still up and points at the pedal whose turn it is; the
    // eleventh press takes it away.
    EXPECT_EQ(find("taphint")->position, pedal(1));

    pressPedal(*this, 1);
    EXPECT_TRUE(heard("pedal2.mp3"));
    EXPECT_GT(bike(kUserLane)->pRide.pForce, 0);
    EXPECT_FALSE(shows("taphint"));
}

TEST_F(BikeRaceTest, TheSlantedLineFavoursTheNearLaneAndADeadHeatGoesToTheChild) {
    // From 220 the near bike would cross in the same frame as the child from 266.
    const struct {
        double userX;
        double computersX;
        int frames;
        const Lane& winner;
    } races[] = {{266, 266, 482, kNearLane}, {266, 220, 485, kUserLane}};
    for (const auto& race : races) {
        restart();
        enter(kGame.firstScene);
        startBikeRace(*this);
        // Equal left and right bounds pin each bike to one spot, so strokes and luck play no part
        // and the crossing frame depends on position alone.
        for (const auto& held : findAll<Bike>())
            held->pRide.pLeftBound = held->pRide.pRightBound =
                screenCenter().x + (held->pId == "user" ? race.userX : race.computersX);
        waitForSound("crowd.mp3");
        // Counts the frames through the scenery: the line has moved left by kWorldSpeed in each of
        // them.
        EXPECT_EQ(screenCenter().x - centerOf(findAll("finishline.png").at(0)).x, race.frames * kWorldSpeed);
        EXPECT_EQ(bike(race.winner)->getCurrentAnimation(1), "happymouth");
    }
}

TEST_F(BikeRaceTest, LayersTileWithoutASeam) {
    constexpr int kSlightly = 40;
    enter(kGame.firstScene);
    for (const char* file : {"layer1.png", "layer2.png", "layer3.png", "layer4.png"}) {
        const Bitmap layer = picture(file);
        int brokenRows = 0;
        for (int y = 0; y < layer.height; ++y) {
            const std::uint8_t* first = &layer.pixels[4 * y * layer.width];
            const std::uint8_t* last = first + 4 * (layer.width - 1);
            // Compares the four channels of a row's first and last pixel, which lie side by side
            // when the layer repeats.
            brokenRows +=
                !std::equal(first, first + 4, last, [](int a, int b) { return std::abs(a - b) < kSlightly; });
        }
        EXPECT_LE(brokenRows, 2) << file;
    }
}

TEST_F(BikeRaceTest, TheChequersBeginWhereTheRaceEnds) {
    enter(kGame.firstScene);
    const Bitmap line = picture("finishline.png");
    // Finds the first pixel that is not clear in each lane's row and expects hasCrossed() to
    // change its answer within 3 pixels either side of it. This takes the picture to be centred on
    // the design canvas at its own size.
    for (const Lane& lane : {kFarLane, kUserLane, kNearLane}) {
        const int y = static_cast<int>(kDesignCanvas.center().y + lane.start.y);
        int x = 0;
        while (x < line.width && line.pixels[4 * (y * line.width + x) + 3] == 0)
            ++x;
        EXPECT_FALSE(hasCrossed({x - 3, y}, kDesignCanvas.center())) << lane.id;
        EXPECT_TRUE(hasCrossed({x + 3, y}, kDesignCanvas.center())) << lane.id;
    }
}

TEST_F(BikeRaceTest, LeavingAtAnyMomentLeavesNothingBehind) {
    // The countdown lasts 3.8 s from its first word, so 500 ms leaves before the ride has begun
    // and the later moments leave after it.
    for (const Duration moment : {500ms, 4800ms, 8000ms, 23500ms}) {
        restart();
        enterGame("sunset", "bikerace");
        tap("playbutton_big.png");
        wait(moment);
        pressBackButton();
        EXPECT_FALSE(engine().audio().isActive(kRideChannel));
        EXPECT_FALSE(shows("taphint"));
        // Longer than a lost race takes from the crossing to its overlay, so a timer that outlived
        // the scene would show itself here.
        wait(6s);
        EXPECT_EQ(overlay(), "");
        EXPECT_FALSE(isCompleted("sunset", "bikerace"));
    }
}

TEST_F(BikeRaceTest, ADamagedSkeletonIsNamedAndTheWayBackWorks) {
    // Has to be written before the game is entered, since that is when the skeleton is read.
    writeResource(kFolder.image("userbike.json"), "{");
    enterGame("sunset", "bikerace");
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("userbike.json")));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

} // namespace
} // namespace daybook::bikerace
