/*
 * Plays the bath game by tapping and dragging its tools, and checks when each one works, where it
 * may go and what it leaves behind. The tools take turns: shower, soap, sponge, second shower,
 * towel and at last the pyjamas. To begin at a later stage, a test runs the shared play functions
 * for the earlier ones in that order. Sound on the effects channel tells whether a tool is at
 * work.
 */
#include "support/play/bathtime.hpp"

#include "core/soundmanager.hpp"
#include "support/play/rubbing.hpp"

namespace daybook::bathtime {
namespace {

using namespace testing;

constexpr const char* kScene = "specialgames.bathtime.bathtime";
constexpr const char* kLayout = "specialgames/bathtime/images/bathtime.xml";

class BathTimeTest : public JourneyTest {
protected:
    // The steps have to follow the game's own order from the start, since a tool does not respond
    // before its turn. An empty list just enters the game.
    void enterAndPlay(std::initializer_list<void (*)(AppTest&)> steps) {
        enterGame("night", "bathtime");
        for (const auto play : steps)
            play(*this);
    }
    void enterAndDry() { enterAndPlay({shower, soap, scrub, rinse, dry}); }
    bool isToolSounding() { return engine().audio().isActive(SoundManager::kEffectsChannel); }
};

TEST_F(BathTimeTest, IsPlayedToItsEndAndReplayedByWayOfTheRestartHop) {
    enterGame("night", "bathtime");
    waitForSound("bathtime_intro.mp3");
    waitForSound("bathtime_shower1.mp3");
    playBathTime(*this);
    EXPECT_TRUE(isCompleted("night", "bathtime"));

    // The handle turns false once its object is destroyed, so it tells a discarded game from a
    // hidden one.
    const auto dressed = find("bramseypijama");
    takeSounds();
    pressReplay();
    EXPECT_EQ(scene(), kScene);
    EXPECT_FALSE(dressed) << "the finished game is discarded";
    EXPECT_FALSE(shows("bramseypijama"));
    EXPECT_EQ(find("dirt")->alpha, 1);
    EXPECT_TRUE(heard("bathtime_intro.mp3"));
    playBathTime(*this);
}

TEST_F(BathTimeTest, ShowerRunsAHundredFramesOnOneTouchAndOtherToolsWaitTheirTurn) {
    enterAndPlay({});
    const Vec2 soap = centerOf("soap");
    drag("soap", "firstbramsey");
    EXPECT_EQ(centerOf("soap"), soap);

    tap("shower");
    // The second tap must not start the run afresh, or the shower would still sound at the
    // hundredth frame.
    tap("shower");
    EXPECT_FALSE(shows("taphint"));
    wait(95 * kFrameTime);
    EXPECT_TRUE(isToolSounding());
    EXPECT_TRUE(shows("bramsey1expression"));
    wait(2 * kFrameTime);
    EXPECT_FALSE(isToolSounding());
    EXPECT_FALSE(shows("bramsey1expression"));
    EXPECT_TRUE(heard("bathtime_soap.mp3"));
}

TEST_F(BathTimeTest, SoapLathersOnlyOverTheTubAndGoesHomeUpright) {
    enterAndPlay({shower});
    const auto soap = find("soap");
    const auto foam = find("backscum");
    const Vec2 home = soap->position;
    down(soap);
    move({1300, 800});
    // The finger is farther out, but the soap stops at its right and lower limits.
    EXPECT_EQ(soap->position, Vec2(880, 290));
    EXPECT_TRUE(isToolSounding());

    move({100, 0});
    // Here it is held at its upper limit, away from the tub, so the foam must stay as it is.
    EXPECT_EQ(soap->position.y, 157);
    const double height = foam->scale.y;
    wait(1s);
    EXPECT_EQ(foam->scale.y, height);
    EXPECT_FALSE(isToolSounding());

    move("firstbramsey");
    // The finger lifts before the wait, and the foam still has to reach its full height.
    up();
    waitForSound("bathtime_sponge.mp3", 4s);
    EXPECT_EQ(foam->scale.y, 1);
    EXPECT_EQ(find("frontscum")->scale.y, 1);
    wait(1600ms);
    EXPECT_EQ(soap->position, home);
    EXPECT_EQ(soap->rotation, 0);
}

TEST_F(BathTimeTest, SpongeTicklesWhenSlowAndTakesTwoHundredBriskStrokes) {
    enterAndPlay({shower, soap});
    const auto dirt = find("dirt");
    const Vec2 face = centerOf(dirt);
    down("sponge");
    move(face, 60);
    move(face + Vec2{15, 0});
    // Slow moves clean nothing; they tickle instead, and the expression is gone again within 350
    // ms.
    EXPECT_EQ(dirt->alpha, 1);
    wait(250ms);
    EXPECT_TRUE(shows("bramsey1expression"));
    wait(100ms);
    EXPECT_FALSE(shows("bramsey1expression"));

    rub(*this, face + Vec2{0, 40}, 199);
    // A stroke takes 1/200 of the dirt, so 199 strokes leave 1 - 199 * 0.005 = 0.005, while the
    // foam on Bramsey grows by the same share. One more stroke finishes the step.
    EXPECT_NEAR(dirt->alpha, 0.005, 1e-9);
    EXPECT_NEAR(find("bramsey1scum")->alpha, 0.995, 1e-9);
    up();
    EXPECT_FALSE(isToolSounding());
    EXPECT_FALSE(heard("bathtime_shower2.mp3"));
    drag("sponge", face, 1);
    EXPECT_TRUE(heard("bathtime_shower2.mp3"));
}

TEST_F(BathTimeTest, NoToolCanBeLostUnderASideBar) {
    options.screen = {1800, 750};
    enterAndPlay({shower});
    // The finger ends under the left bar, but the soap stops at the canvas's edge, where it can be
    // picked up again.
    drag("soap", {1, 200});
    EXPECT_EQ(find("soap")->position.x, 0);
    soap(*this);
    drag("sponge", {1, 400});
    EXPECT_EQ(find("sponge")->position.x, 0);
}

TEST_F(BathTimeTest, PyjamasThatMissGoHomeAndAreAskedForAgain) {
    enterAndDry();
    const Vec2 home = centerOf("pijama");
    const Vec2 bramsey = centerOf("secondbramsey");
    takeSounds();
    // 201 units off is a miss and 199 further down is a hit, which puts the limit between them.
    drag("pijama", bramsey + Vec2{201, 0});
    wait(1400ms);
    EXPECT_FALSE(heard("bathtime_pijama.mp3"));
    wait(200ms);
    EXPECT_TRUE(heard("bathtime_pijama.mp3"));
    EXPECT_LT(distance(centerOf("pijama"), home), 0.01);
    EXPECT_TRUE(shows("towelplaceholder"));
    EXPECT_FALSE(shows("realtowel"));

    takeSounds();
    drag("pijama", bramsey + Vec2{199, 0});
    EXPECT_TRUE(shows("bramseypijama"));
    EXPECT_THAT(takeSounds(), Contains(EndsWith("gameok.mp3")).Times(1));
}

TEST_F(BathTimeTest, BubblesRiseBehindBramseyFromTheSoapUntilTheSecondShower) {
    enterAndPlay({shower});
    EXPECT_FALSE(shows("bubble.png"));
    soap(*this);
    const auto bubbles = findAll("bubble.png");
    EXPECT_THAT(bubbles, SizeIs(AllOf(Ge(4), Le(7)))) << "one chain of them, however often it is started";
    const auto& layers = bubbles.front()->parent()->children();
    EXPECT_EQ(layers[3]->name, "backscum");
    // Children are drawn in order, so a bubble right after the back foam lies behind whatever
    // follows it.
    EXPECT_EQ(layers[4], bubbles.front());

    down(bubbles.back());
    // The bubble bursts on the press itself; the finger is still down here.
    EXPECT_FALSE(bubbles.back());
    EXPECT_TRUE(shows("explodedbubble.png"));
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("bubblepop")));
    up();

    scrub(*this);
    tap("shower2");
    EXPECT_TRUE(shows("bubble.png"));
    // Time enough for the bubbles already on their way to vanish, provided that no new ones are
    // started.
    wait(7500ms);
    EXPECT_FALSE(shows("bubble.png") || shows("explodedbubble.png"));
}

TEST_F(BathTimeTest, DuckJumpsOnceAtATimeAndDriftsBetweenItsBounds) {
    enterAndPlay({});
    const auto duck = find("duck");
    const Vec2 start = duck->position;
    tap(duck);
    wait(200ms);
    EXPECT_NEAR(duck->position.y, start.y - 100, 8);
    tap(duck);
    // One sound for two taps: the second came in mid-jump and was ignored.
    EXPECT_THAT(takeSounds(), Contains(EndsWith("rubberduck.mp3")).Times(1));

    waitUntil([&] { return duck->position.x == 850; });
    wait(100 * kFrameTime);
    // From the turning point at 850 the duck drifts 20 units in 100 frames, or 0.2 a frame, so the
    // tolerance allows for about one frame.
    EXPECT_NEAR(duck->position.x, 870, 0.3);
    EXPECT_NEAR(duck->position.y, start.y, 8);
}

TEST_F(BathTimeTest, LeavingSilencesTheShowerAndTheSoap) {
    enterAndPlay({});
    tap("shower");
    ASSERT_TRUE(isToolSounding());
    pressBackButton();
    EXPECT_FALSE(isToolSounding());

    enterAndPlay({shower});
    drag("soap", "firstbramsey");
    ASSERT_TRUE(isToolSounding());
    pressBackButton();
    EXPECT_FALSE(isToolSounding());
    EXPECT_FALSE(shows("bubble.png"));
    takeSounds();
    // Long enough for a prompt or bubble left waiting by the game to give itself away.
    wait(8s);
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("bathtime"))));
}

TEST_F(BathTimeTest, LeavingAtTheLastMomentRecordsNothing) {
    enterAndDry();
    drag("pijama", "secondbramsey");
    wait(800ms); // The button springs for 500 ms, so the game's end falls into the fade.
    pressBackButton();
    wait(2s);
    EXPECT_EQ(overlay(), "");
    EXPECT_FALSE(isCompleted("night", "bathtime"));
}

TEST_F(BathTimeTest, BackKeyDuringTheRestartHopLeadsToTheMenu) {
    options.platform = Platform::Android;
    enterGame("night", "bathtime");
    playBathTime(*this);
    tap("resetbutton.png");
    // The scene in between is short-lived, so the back key has to be pressed as soon as it
    // appears.
    waitUntil([&] { return scene() == "specialgames.reloadscene"; });
    pressBack();
    wait(2s);
    EXPECT_EQ(scene(), "scenes.submenu");
}

TEST_F(BathTimeTest, MissingItemIsNamedAndTheBackButtonWorks) {
    std::string layout = engine().files().read(kLayout).value();
    // 9 is the length of id="duck" with its quotes. If the text were not there, replace() would
    // throw, so the test cannot pass on an unchanged layout.
    layout.replace(layout.find("id=\"duck\""), 9, "id=\"goose\"");
    writeResource(kLayout, layout);
    enterGame("night", "bathtime");
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("\"duck\""), HasSubstr("bathtime.xml"))));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

} // namespace
} // namespace daybook::bathtime
