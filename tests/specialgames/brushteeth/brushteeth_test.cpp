/*
 * Plays the tooth brushing game step by step: handing over the things, squeezing the tube,
 * brushing, drinking and rinsing. Each step needs the ones before it, so a test for a later step
 * first plays the earlier ones through the shared helpers and then probes the step it is about.
 * The counting of swishes is also tested alone, on plain tilt readings. Rinsing follows the
 * device's tilt on a tablet and a disc elsewhere, and the tests that tilt choose the platform
 * before entering.
 */
#include "support/play/brushteeth.hpp"

#include "specialgames/brushteeth/rinse.hpp"
#include "specialgames/common/tiltslider.hpp"
#include "support/play/rubbing.hpp"

namespace daybook::brushteeth {
namespace {

using namespace testing;

class BrushTeethTest : public JourneyTest {
protected:
    // Runs the given steps in list order, stopping the game at the start of the step that follows;
    // an empty list leaves it at the very beginning.
    void enterAndPlay(std::initializer_list<void (*)(AppTest&)> steps) {
        enterGame("dawn", "brushteeth");
        for (const auto play : steps)
            play(*this);
    }
    void enterAndDrink() { enterAndPlay({handOver, squeeze, brush, drink}); }
};

// A cheek counts when a reading first passes a limit between 0.16 and 0.17, and again only after
// it has gone flat. So 0.4, 0.5, 0.3 is one puff, while 0.4, 0, 0.4 is two.
TEST(Rinse, CountsEveryPuffOfACheekThatWasNotPuffed) {
    const std::pair<std::vector<double>, int> cases[] = {
        {{0.4, 0.5, 0.3}, 1}, {{0.4, 0, 0.4}, 2}, {{0.4, -0.4}, 2}, {{0.16, -0.16}, 0}, {{0.17, -0.17}, 2}};
    for (const auto& [readings, swishes] : cases) {
        Rinse rinse;
        for (const double reading : readings)
            rinse.tilt(reading);
        EXPECT_EQ(rinse.pMovementSum, swishes) << PrintToString(readings);
    }
}

TEST_F(BrushTeethTest, IsPlayedToItsEndWithAMouseAndReplayed) {
    enterGame("dawn", "brushteeth");
    playBrushTeeth(*this);
    EXPECT_TRUE(isCompleted("dawn", "brushteeth"));
    for (const char* line : {"intro", "paste", "brush", "rinse", "end"})
        EXPECT_TRUE(heard(fmt::format("brushteeth_{}.mp3", line))) << line;

    pressReplay();
    EXPECT_TRUE(shows("brushplaceholder"));
    // A replay has to hide what the last step of the first game had shown.
    EXPECT_FALSE(shows("step4") || shows(kTiltKnobName));
    playBrushTeeth(*this);
}

TEST_F(BrushTeethTest, MissedItemLiesDownAgainAndEitherMayComeFirst) {
    enterAndPlay({});
    const auto tube = find("step1smalltube1");
    // Captures position, rotation and scale together, since picking the tube up straightens it and
    // all of them must be restored.
    const auto pose = [&] { return std::tuple(tube->position, tube->rotation, tube->scale); };
    const auto lying = pose();
    const Vec2 paw = centerOf("lefthand");
    down(tube);
    move({0, 0}, 8);
    EXPECT_EQ(tube->rotation, 0);
    EXPECT_EQ(centerOf("lefthand"), paw) << "the panel stays put";
    up();
    wait(600ms);
    EXPECT_EQ(pose(), lying);
    // Looks for the hint even while it is hidden, because what matters is that it has not been
    // removed yet.
    EXPECT_TRUE(findEvenHidden("draghint"));

    drag(tube, "teethpasteplaceholder");
    wait(3s);
    EXPECT_FALSE(shows("teethpasteplaceholder") || shows("draghint") || shows("step2"));
    const Vec2 held = tube->position;
    // A thing already in the hand must not be draggable any more.
    drag(tube, screenCenter());
    EXPECT_EQ(tube->position, held);

    drag("step1smallbrush1", "brushplaceholder");
    // The second step opens between 1.4 and 1.9 s after the second thing is handed over.
    wait(1400ms);
    EXPECT_FALSE(shows("step2"));
    wait(500ms);
    EXPECT_TRUE(shows("step2") && !shows("step1"));
}

TEST_F(BrushTeethTest, TubeSlidesLevelAndIsSqueezedUnderTheFinger) {
    enterAndPlay({handOver});
    const auto front = find("tubefront1");
    const Vec2 start = front->position;
    const Vec2 finger = centerOf(front);
    takeSounds();
    down(finger);
    move(finger + Vec2{200, 90});
    // The finger also moved 90 down, but the tube keeps its height.
    EXPECT_EQ(front->position, Vec2(470, start.y));
    // Adding 327 - start.x to the finger's first position asks for the tube to be at x = 327,
    // wherever on the tube the finger landed. At 327 it is not yet squeezed enough, and at 325 it
    // is.
    move(finger + Vec2{327 - start.x, 0});
    EXPECT_NEAR(find("tubeback1")->position.x, 327, 0.01);
    EXPECT_FALSE(heard("gameok.mp3"));
    move(finger + Vec2{325 - start.x, 0});
    EXPECT_TRUE(heard("gameok.mp3"));
    move(finger, 20);
    EXPECT_EQ(front->position, Vec2(250, 200));
}

TEST_F(BrushTeethTest, OnlyBriskStrokesOverTheTeethBrush) {
    enterAndPlay({handOver, squeeze});
    const auto dirt = find("dirt");
    const Vec2 teeth = centerOf(dirt);
    down("bigbrush1");
    // Sixty small steps make a slow movement, which must not count as brushing.
    move(teeth + Vec2{0, -330}, 60);
    EXPECT_FALSE(heard("teethbrushing.mp3"));
    // Quick strokes above the teeth make the sound, but the dirt keeps its full alpha.
    rub(*this, teeth + Vec2{0, -330}, 4);
    EXPECT_TRUE(heard("teethbrushing.mp3"));
    EXPECT_EQ(dirt->alpha, 1);

    takeSounds();
    rub(*this, teeth, 399);
    // The 399th of 400 strokes leaves the foam at 399 / 400 = 0.9975, and the single move below is
    // the last one needed.
    EXPECT_NEAR(find("scum9")->alpha, 0.9975, 1e-9);
    EXPECT_FALSE(heard("gameok.mp3"));
    move(teeth);
    EXPECT_TRUE(heard("gameok.mp3"));
}

TEST_F(BrushTeethTest, BrushCannotBeLostUnderASideBar) {
    options.screen = {1800, 750};
    enterAndPlay({handOver, squeeze});
    // Gripped 300 right of its centre and dragged to x = 1, the brush would end near -299, so a
    // position of 0 shows the limit.
    drag(centerOf("bigbrush1") + Vec2{300, 50}, {1, 400});
    EXPECT_EQ(find("bigbrush1")->position.x, 0);
}

TEST_F(BrushTeethTest, GlassHasToComeNearTheMouth) {
    enterAndPlay({handOver, squeeze, brush});
    const Vec2 home = find("glass")->position;
    // The glass is accepted within 200 of the mouth: at 201 it goes back, at 199 the drink begins.
    drag("glass", centerOf("smile") + Vec2{201, 0});
    wait(600ms);
    EXPECT_EQ(find("glass")->position, home);
    drag("glass", centerOf("smile") + Vec2{199, 0});
    EXPECT_FALSE(shows("smile"));
    waitFor(kTiltKnobName, 4200ms);
    EXPECT_TRUE(heard("drink.mp3"));
    EXPECT_EQ(find("glass")->position, home);
}

TEST_F(BrushTeethTest, NinthSwishOfATiltedDeviceEndsTheRinse) {
    options.platform = Platform::Ios;
    enterAndDrink();
    EXPECT_FALSE(shows(kTiltKnobName));
    // Odd swishes tilt left and even ones right, so each one puffs the other cheek and counts.
    for (int swish = 1; swish <= 8; ++swish) {
        const bool isRight = swish % 2 == 0;
        tilt({0, isRight ? 0.3 : -0.3});
        wait(3 * kFrameTime);
        EXPECT_EQ(shows("rightrinse"), isRight);
        EXPECT_EQ(shows("leftrinse"), !isRight);
    }
    EXPECT_TRUE(heard("rinse1.mp3") && heard("rinse2.mp3"));
    EXPECT_FALSE(shows("cleanteeth"));
    tilt({0, -0.3});
    // The ninth swish is not followed at once by victory: the clean teeth show first, with the
    // overlay still closed after 4.4 s.
    wait(4400ms);
    EXPECT_TRUE(shows("cleanteeth"));
    EXPECT_FALSE(shows("leftrinse") || shows("rinse") || shows("character4"));
    EXPECT_EQ(overlay(), "");
    waitForVictory(1s);
}

TEST_F(BrushTeethTest, LeavingInMidRinseLeavesNothingListening) {
    options.platform = Platform::Ios;
    enterAndDrink();
    pressBackButton();
    takeSounds();
    // This tilt is strong enough to count as a swish, so a listener left behind would react to it.
    tilt({0, 0.5});
    wait(6s);
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("brushteeth"))));
    EXPECT_FALSE(isCompleted("dawn", "brushteeth"));
}

TEST_F(BrushTeethTest, DamagedLayoutIsNamedAndTheBackButtonWorks) {
    writeResource("specialgames/brushteeth/images/brushteeth.xml", "<layer><item>");
    enterGame("dawn", "brushteeth");
    // Each alone would accept an empty list, so the test also demands at least one error.
    EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("brushteeth.xml"))));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

} // namespace
} // namespace daybook::brushteeth
