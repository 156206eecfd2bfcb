/*
 * Plays the jam game's three stages, cutting fruit, filling and stirring the pot, and filling the
 * jar, both as a whole and one by one. The stage tests enter a scene directly, pass the fruit in
 * JamParams where it matters, and then drive touches, tilt and time. Progress is read from what is
 * on display: positions, masks, colours, drawing order and sounds. Several tests leave a stage
 * while something is still pending and check that it does not act on the submenu afterwards.
 */
#include "specialgames/common/sliceable.hpp"
#include "specialgames/cookjam/cutfruits.hpp"
#include "specialgames/cookjam/fruits.hpp"
#include "specialgames/cookjam/stage.hpp"
#include "support/play/cookjam.hpp"

#include "engine/display/outline.hpp"

namespace daybook::cookjam {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Measures to the nearest point of the closed outline; the modulo joins the last corner to the
// first. The point (5, 2) in a square from (0, 0) to (10, 10) gives 2, and the result has no sign
// to tell inside from outside. The outline must not be empty.
double gapBetween(Vec2 point, const Outline& outline) {
    double gap = distance(point, outline.front());
    for (std::size_t i = 0; i < outline.size(); ++i)
        gap = std::min(
            gap, distance(point, nearestOnSegment(point, outline[i], outline[(i + 1) % outline.size()])));
    return gap;
}

class CookJamTest : public JourneyTest {
public:
    // The jam is uncovered by a mask whose vertical scale is the level, so 0.5 means half full.
    double jamLevel(const std::string& fruit) { return find(fruit + "texture.png")->mask.scale.y; }

    // The drag hint comes up when the jar is full, and from then on the lid can be placed.
    void pourAll() {
        tiltPot(*this, -0.5);
        waitFor("draghint");
    }

    void expectNothingLeftBehind() {
        pressBackButton();
        takeSounds();
        // Five seconds outlast the delayed steps that the stages start, so one that survives the
        // exit would show up in the checks below.
        wait(5s);
        EXPECT_EQ(scene(), "scenes.submenu");
        EXPECT_EQ(overlay(), "");
        EXPECT_TRUE(findAll<Line>().empty());
        for (const char* name : {"taphint", "draghint", "cuthint", "stars.json"})
            EXPECT_FALSE(shows(name)) << name;
        for (int channel = SoundManager::kEffectsChannel; channel <= kChannelCount; ++channel)
            EXPECT_FALSE(engine().audio().isActive(channel)) << channel;
    }
};

// One run of the whole game. Fruits, screens and platforms are varied together in a few runs, not
// in every combination.
struct Sitting {
    std::string fruit;
    Size screen;
    Platform platform;
};

class CookJamPlayed : public CookJamTest, public testing::WithParamInterface<Sitting> {};

TEST_P(CookJamPlayed, FromTheMenuToTheOverlayAndAgain) {
    options.screen = GetParam().screen;
    options.platform = GetParam().platform;
    enterGame("night", "cookjam");
    playCookJam(*this, GetParam().fruit);
    EXPECT_TRUE(shows(GetParam().fruit + "texture.png"));
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_TRUE(heard("makejam_end.mp3"));
    EXPECT_TRUE(isCompleted("night", "cookjam"));

    pressReplay();
    // A replay begins with the choice of fruit: the hint is back and no fruit has been laid out
    // yet.
    EXPECT_EQ(scene(), kCutFruitsScene);
    EXPECT_TRUE(shows("taphint"));
    EXPECT_TRUE(findAll<Sliceable>().empty());
}

INSTANTIATE_TEST_SUITE_P(, CookJamPlayed,
                         testing::Values(Sitting{"strawberry", kScreen4x3, Platform::Desktop},
                                         Sitting{"raspberry", kScreen16x9, Platform::Android},
                                         Sitting{"blueberry", kScreen2x1, Platform::Desktop}),
                         [](const auto& sitting) { return sitting.param.fruit; });

TEST_F(CookJamTest, TheHandVisitsEachBowlAndOnlyTheFirstChoiceCounts) {
    enter(kCutFruitsScene);
    // Readings fall 250, 750, 1250 and 1750 ms after entering, away from the moments when the hand
    // changes bowls. The fourth must find it back at the first bowl.
    wait(250ms);
    for (const std::string fruit : {"strawberry", "raspberry", "blueberry", "strawberry"}) {
        EXPECT_EQ(find("taphint")->position, find("bowl_" + fruit + ".png")->position) << fruit;
        wait(500ms);
    }
    down("bowl_raspberry.png");
    // The second finger comes down while the first is still on its bowl, and it must not change
    // the choice.
    down("bowl_blueberry.png", 1);
    wait(3s);
    const auto fruits = findAll<Sliceable>();
    // This stops the test on a wrong count, because front() and back() need a list that is not
    // empty.
    ASSERT_EQ(fruits.size(), 25U);
    EXPECT_THAT(fruits.front()->pPicture.name, HasSubstr("raspberry7"));
    EXPECT_THAT(fruits.back()->pPicture.name, HasSubstr("raspberry4"));
    for (const auto& fruit : fruits)
        EXPECT_NEAR(fruit->position.y, screenCenter().y + 70, 150) << "it rests on the counter";
    // The menu's right edge lies left of x = 0, so it has slid off the screen completely.
    EXPECT_LT(find("menubg1.png")->contentBounds().xMax, 0);
}

TEST_F(CookJamTest, TheThirtiethCutBringsThePlayButtonOnce) {
    enter(kCutFruitsScene);
    tap("bowl_strawberry.png");
    wait(3s);
    drag({400, 100}, {900, 100});
    EXPECT_TRUE(shows("cuthint")) << "a swipe through the air is no cut";

    int cuts = 0;
    // Going on to 33 cuts shows that the three after the thirtieth bring no second button. The
    // limit of 100 swipes ends the loop if swipes stop cutting.
    for (int swipe = 0; swipe < 100 && cuts < 33; ++swipe) {
        const auto before = findAll<Sliceable>();
        sliceLargestFruit(*this);
        const auto isNew = [&before](const auto& piece) { return std::ranges::count(before, piece) == 0; };
        // A cut is known by a piece that was not there before the swipe. It adds at most one,
        // however many fruits the swipe went through.
        cuts += std::ranges::any_of(findAll<Sliceable>(), isNew);
        ASSERT_EQ(findAll("playbutton_big.png").size(), cuts < 30 ? 0U : 1U) << cuts;
    }
    EXPECT_EQ(cuts, 33);
    EXPECT_FALSE(shows("cuthint"));
}

TEST_F(CookJamTest, AfterEveryCutThePlayButtonLiesAboveThePiecesAndTheJuice) {
    enter(kCutFruitsScene);
    tap("bowl_strawberry.png");
    wait(3s);
    for (int swipe = 0; swipe < 100 && !shows("playbutton_big.png"); ++swipe)
        sliceLargestFruit(*this);

    for (int swipe = 0; swipe < 8; ++swipe) {
        sliceLargestFruit(*this);
        const auto shown = findAll<DisplayObject>();
        // The list follows the drawing order, so an object with a higher index is drawn above one
        // with a lower index.
        const auto depth = [&shown](const Ref<DisplayObject>& object) {
            return std::ranges::find(shown, object) - shown.begin();
        };
        const auto button = depth(find("playbutton_big.png"));
        for (const auto& piece : findAll<Sliceable>())
            ASSERT_LT(depth(piece), button) << "swipe " << swipe;
        for (const auto& juice : findAll("cutemitter.json"))
            ASSERT_LT(depth(juice), button) << "swipe " << swipe;
        // The stars are looked for only after the first extra swipe; later rounds do not depend on
        // them.
        if (swipe == 0) {
            EXPECT_GT(depth(find("stars.json")), button) << "its stars come up with it";
        }
    }
}

TEST_F(CookJamTest, ThePicturesHaveTheirListedSizesAndFillTheirOutlines) {
    for (const char* fruit : kFruitIds) {
        for (int index = 0; index < 7; ++index) {
            const FruitPicture picture = fruitPicture(fruit, index);
            const auto texture = engine().textures().load(kFolder.image(picture.file));
            EXPECT_EQ(texture->size(), picture.size) << picture.file;
            const Outline traced = outlineOf(*texture, 1);
            // The listed points count from the picture's corner and the traced outline from its
            // centre, hence the shift: in a 100 by 80 picture, (50, 40) becomes (0, 0).
            for (const Vec2 point : getPolygon(picture.file))
                ASSERT_LT(gapBetween(point - picture.size.center(), traced), 6) << picture.file;
        }
    }
}

TEST_F(CookJamTest, ThePotTakesBlueberriesUnlessToldAndSugarOnlyAfterThem) {
    // Without JamParams the stage falls back on blueberries.
    enter(kPreparePotScene);
    const Vec2 sugar = centerOf("sugar.png");
    tap(sugar);
    wait(500ms);
    // Sugar that is tapped before the fruit is in the pot must not move.
    EXPECT_EQ(centerOf("sugar.png"), sugar);

    fillPot(*this);
    EXPECT_EQ(find("blueberry_inbowl.png")->position, find("potfront.png")->position);
    EXPECT_DOUBLE_EQ(find("jaminpot.png")->scale.y, 1);
}

TEST_F(CookJamTest, StirringCountsTheFingersWayFromSideToSide) {
    enter(kPreparePotScene, JamParams{"raspberry"});
    fillPot(*this);
    const auto jam = find("jaminpot.png").as<Image>();
    const Vec2 middle = centerOf("spoon.png");
    down(middle);
    move(middle + Vec2{0, 300}, 5);
    // Moving straight down adds nothing, since only the sideways way counts.
    EXPECT_EQ(jam->fill.color, kWhite);

    // The first move counts 450, and each further one the 300 by which the finger is beyond the spoon's
    // reach.
    for (int moves = 1; moves <= 99; ++moves)
        move(middle + Vec2{450, moves});
    // After 99 moves the way is 450 + 98 * 300 = 29850, just short of enough; the next move makes
    // it 30150 and finishes the jam. The spoon stops 150 from the middle and ignores the finger's
    // height.
    EXPECT_EQ(centerOf("spoon.png"), middle + Vec2(150, 0));
    EXPECT_GT(jam->fill.color.g, juiceColor("raspberry").g);
    // Clears the sounds heard so far, so that the cheer can only come from the last move.
    takeSounds();
    move(middle + Vec2{450, 0});
    EXPECT_NEAR(jam->fill.color.g, juiceColor("raspberry").g, 1e-9);
    EXPECT_TRUE(heard("yeey.mp3"));
}

TEST_F(CookJamTest, TheJarFillsOnlyWhileThePotIsTippedFarEnough) {
    options.platform = Platform::Android;
    enter(kFillBoteScene);
    const auto pot = find("pot");
    // Turns an angle in degrees into the device's tilt, so 90 becomes -0.5, and keeps it for a
    // number of frames.
    const auto hold = [this](double angle, int frames) {
        tilt({0, -angle / 180});
        for (int frame = 0; frame < frames; ++frame)
            step();
    };
    hold(-90, 5);
    // The pot does not simply take the angle asked for: -90 gives -10 here, and 170 gives 110
    // below.
    EXPECT_EQ(pot->rotation, -10);
    hold(40, 100);
    hold(170, 40);
    EXPECT_EQ(pot->rotation, 110);
    EXPECT_LT(jamLevel("strawberry"), 0.001);
    // Just above 40 degrees the jar fills: 75 frames bring it to one half, and 30 level frames add
    // nothing. The later 75 frames at 90 stop just short of the cheer, so a steeper pot does not
    // pour faster.
    hold(41, 75);
    hold(0, 30);
    EXPECT_DOUBLE_EQ(jamLevel("strawberry"), 0.5);
    EXPECT_DOUBLE_EQ(find("strawberrytexture.png")->mask.position.y, 335 / 4.0);
    hold(90, 75);
    EXPECT_FALSE(heard("yeey.mp3"));
    hold(90, 1);
    EXPECT_TRUE(heard("yeey.mp3"));
    hold(90, 30);
    // Once the jar is full the pot stands upright and no longer follows the tilt.
    EXPECT_EQ(pot->rotation, 0);
}

TEST_F(CookJamTest, LidAndLabelsGoBackUnlessTheyBelongOnTheJar) {
    enter(kFillBoteScene, JamParams{"raspberry"});
    // Drops the item and allows it 400 ms to glide back; it counts as home within one unit of
    // where it started. Clearing the sounds first ties later sound checks to this drag alone.
    const auto staysHome = [this](const char* name, Vec2 to) {
        const Vec2 home = centerOf(name);
        takeSounds();
        drag(name, to);
        wait(400ms);
        return distance(centerOf(name), home) < 1;
    };
    const Bounds jar = find("jarback.png")->contentBounds();
    // Y grows downwards, so yMin is the jar's upper edge.
    const Vec2 mouth{jar.center().x, jar.yMin};
    EXPECT_TRUE(staysHome("lid.png", mouth)) << "the jar is still empty";
    pourAll();
    EXPECT_TRUE(staysHome("lid.png", jar.center()));
    EXPECT_FALSE(staysHome("lid.png", mouth));
    wait(1s);

    // Dropped beside the jar, a label goes back quietly; the wrong label on the jar goes back with
    // the error sound.
    EXPECT_TRUE(staysHome("strawberrysticker.png", {200, 500}));
    EXPECT_FALSE(heard("gamewrong.mp3"));
    EXPECT_TRUE(staysHome("strawberrysticker.png", jar.center()));
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_FALSE(staysHome("raspberrysticker.png", jar.center()));
    EXPECT_NEAR(centerOf("raspberrysticker.png").x, jar.center().x, 1);
}

TEST_F(CookJamTest, LeavingAnyStageLeavesNothingBehind) {
    enterGame("night", "cookjam");
    tap("bowl_strawberry.png");
    wait(2s);
    sliceLargestFruit(*this);
    expectNothingLeftBehind();

    enter(kPreparePotScene);
    expectNothingLeftBehind();

    enter(kFillBoteScene);
    tiltPot(*this, -0.5);
    wait(2s);
    expectNothingLeftBehind();
}

TEST_F(CookJamTest, AStepThatFallsDueAsTheGameFadesAwayIsDropped) {
    openBook("night");
    // The step after the tap falls due at a fixed time, so trying several delays lets the exit
    // begin before, near and after it.
    for (Duration delay = 700ms; delay <= 1500ms; delay += 100ms) {
        enter(kPreparePotScene);
        tap("bowlfront.png");
        wait(delay);
        pressBackButton();
        EXPECT_FALSE(shows("taphint")) << delay.count();
    }

    enter(kPreparePotScene);
    fillPot(*this);
    down("spoon.png");
    takeSounds();
    // Y changes with each move while x stays far to the left of the spoon, so every move adds to
    // the stirring until the cheer.
    for (int moves = 0; moves < 200 && !heard("yeey.mp3"); ++moves)
        move({0, moves});
    up();
    wait(1400ms);
    app().gotoScene("scenes.submenu", {kScreenFade});
    wait(3s);
    // The finished pot would lead on to the next stage, but a change of scene that is already
    // fading must win.
    EXPECT_EQ(scene(), "scenes.submenu");
}

TEST_F(CookJamTest, ThePlayButtonDoesNotPullBackAChildWhoHasLeft) {
    enterGame("night", "cookjam");
    tap("bowl_strawberry.png");
    wait(3s);
    for (int swipe = 0; swipe < 100 && !shows("playbutton_big.png"); ++swipe)
        sliceLargestFruit(*this);
    wait(1s);
    tap("playbutton_big.png");
    wait(350ms); // It calls back after a second, and the back button after half of one.
    // The back button answers about 350 + 500 = 850 ms after the tap, so the play button's call at
    // 1000 ms comes when the stage has already been left.
    expectNothingLeftBehind();
}

TEST_F(CookJamTest, TheCuttingStageCanCompleteUnderItsOwnName) {
    enterGame("night", "cookjam");
    // Ending this stage directly records "makejam", whereas a game played through to the jar
    // records "cookjam".
    dynamic_cast<CutFruits&>(*engine().scenes().find(kCutFruitsScene)).endGame();
    waitForVictory();
    EXPECT_TRUE(isCompleted("night", "makejam"));
    EXPECT_FALSE(isCompleted("night", "cookjam"));
}

TEST_F(CookJamTest, ABrokenLayoutIsNamedAndCanBeLeft) {
    openBook("night");
    const std::string items = R"(<item type="group" id="pot"/><item type="group" id="moldefront"/>)";
    // Each layout breaks one step later: unfinished markup is reported with the file's name, then
    // a missing item by its id, then an item without one of its attributes by that attribute. The
    // back button must work in each case.
    const std::pair<std::string, const char*> cases[] = {
        {"<layer", "fillbote.xml"},
        {"<layer>" + items + "</layer>", "tapabote"},
        {"<layer>" + items + R"(<item type="group" id="tapabote" finalleft="1"/></layer>)", "finaltop"},
    };
    for (const auto& [layout, named] : cases) {
        writeResource(kFolder.image("fillbote.xml"), layout);
        enter(kFillBoteScene);
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(named)));
        pressBackButton();
        EXPECT_EQ(scene(), "scenes.submenu");
    }
}

} // namespace
} // namespace daybook::cookjam
