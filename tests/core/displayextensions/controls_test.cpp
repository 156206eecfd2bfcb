/*
 * Drives buttons, texts, sliders and dialogs with simulated touches and checks what they report,
 * show and play. Each test puts a control on the stage, moves a finger with down, move, up, tap or
 * drag, and lets time pass with wait where sounds or delayed callbacks matter. Touch blocking is
 * tested by laying a rectangle on the stage first, so that it lies beneath the control and counts
 * what gets through.
 */
#include "support/apptest.hpp"

#include "core/displayextensions/advancedtext.hpp"
#include "core/displayextensions/edges.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/displayextensions/slider.hpp"
#include "core/displayextensions/speechbutton.hpp"
#include "core/displayextensions/strokedimage.hpp"
#include "core/displayextensions/togglebutton.hpp"
#include "core/soundmanager.hpp"
#include "engine/widgets/activityindicator.hpp"
#include "engine/widgets/alert.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* kPicture = "resource/common/playbutton_big.png";

class Controls : public AppTest {
protected:
    Group& stage() { return engine().stage(); }
};

TEST_F(Controls, AnElasticButtonCallsOnceASecondAfterItsLastRelease) {
    int calls = 0;
    auto button = newElasticButton(stage(), {300, 300}, kPicture, {100, 100}, [&] { ++calls; });
    down(button);
    EXPECT_EQ(button->scale, Vec2(0.8, 0.7));
    // The finger leaves the button before it lifts, and this still counts as a press: the sound
    // plays and the delay begins.
    move({600, 600});
    up();
    EXPECT_TRUE(heard("tap.mp3"));
    wait(500ms);
    tap(button);
    // Now 1.4 s have passed since the first release but only 0.9 s since the second. No call yet
    // means that the second release started the second afresh, and the two presses end in a single
    // call.
    wait(900ms);
    EXPECT_EQ(calls, 0);
    wait(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->scale, Vec2(1, 1));

    tap(button);
    // Removing the button while its call is pending cancels the call.
    button->remove();
    wait(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, ADisabledElasticButtonLetsTouchesThroughButNoTaps) {
    std::string below;
    // Twice as wide as the button and added before it, so it lies underneath and would get
    // whatever the button lets through.
    auto floor = stage().addAt<Rect>({300, 300}, Size{200, 200});
    floor->onTouch([&] { below += "t"; });
    floor->onTap([&] { below += "!"; });
    auto button = newElasticButton(stage(), {300, 300}, kPicture, {100, 100});
    tap(button);
    // This press starts outside both shapes and slides onto the button, which must hide the
    // movement from the floor too.
    down({600, 300});
    move(button);
    up();
    EXPECT_EQ(below, "");
    button->setEnabled(false);
    tap(button);
    // One tap on the disabled button gives the floor two touch events, but no completed tap.
    EXPECT_EQ(below, "tt");
}

TEST_F(Controls, ASpeechButtonSaysItsLinesInTurnUntilSomebodyElseCutsIn) {
    auto speech = newSpeechButton(app(), stage(), {.files = {"number1.mp3", "number2.mp3"}});
    speech->playSpeech();
    wait(100ms);
    // Playing again while the first line sounds starts over from that line, so number1 is heard
    // twice before number2.
    speech->playSpeech();
    wait(5s);
    EXPECT_THAT(takeSounds(),
                ElementsAre(EndsWith("en/number1.mp3"), EndsWith("number1.mp3"), EndsWith("number2.mp3")));

    speech->playSpeech();
    // Cutting off the voice also drops the lines that were waiting: number2 does not follow, even
    // after 5 s.
    app().gSoundManager->stopVoiceOff();
    wait(5s);
    // The new file replaces the whole list, so number3 plays alone.
    speech->changeAudioFile(kSpeechDirectory, "number3.mp3");
    speech->playSpeech();
    wait(5s);
    EXPECT_THAT(takeSounds(), ElementsAre(EndsWith("number1.mp3"), EndsWith("number3.mp3")));
}

TEST_F(Controls, ASpeechButtonGoesOnAfterALineThatWasPreloadedAgain) {
    auto sum = newSpeechButton(app(), stage(), {.files = {"number1.mp3", "plus.mp3", "number1.mp3"}});
    // The second button loads plus.mp3 while the first one still has it queued. The first must
    // nevertheless notice the end of that line and go on to its third, which repeats the first
    // file.
    newSpeechButton(app(), stage(), {.files = {"plus.mp3"}});
    sum->playSpeech();
    wait(8s);
    EXPECT_THAT(takeSounds(),
                ElementsAre(EndsWith("number1.mp3"), EndsWith("plus.mp3"), EndsWith("number1.mp3")));
}

TEST_F(Controls, AnAdvancedTextRemakesItsOutlineAndKeepsAShadowMadeFromIt) {
    const TextStyle style{.fontSize = 80};
    auto text = newAdvancedText(stage(), {400, 300},
                                {.text = "1",
                                 .style = style,
                                 .stroke = TextStroke{.width = 3},
                                 .shadow = TextShadow{.fromStroke = true}});
    // Taken before the text changes, so that the later check proves the same shadow object
    // survives and was not made anew.
    const auto shadow = text->children().front().as<Image>();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->alpha, 0.5);
    text->changeText("222");
    EXPECT_TRUE(shadow);
    // The outline is made of text copies. With the white text drawn last they come to nine, and
    // none of the old "1" may remain among them.
    EXPECT_EQ(findAll<Text>().size(), 9);
    EXPECT_FALSE(showsText("1"));
    EXPECT_EQ(findAll<Text>().back()->color, kWhite);
}

TEST_F(Controls, ASliderReportsItsKnobFromZeroToAHundred) {
    for (const bool isUpright : {false, true}) {
        using enum SliderOptions::Orientation;
        // Screen y grows downwards, so -1 makes the upright slider rise as the finger moves up.
        const Vec2 along = isUpright ? Vec2{0, -1} : Vec2{1, 0};
        // Starts outside the range of the slider, so a callback that never comes cannot pass for a
        // value.
        int reported = -1;
        auto slider = newSlider(stage(), {500, 500},
                                {.width = 300,
                                 .orientation = isUpright ? Vertical : Horizontal,
                                 .text = "Salt",
                                 .callback = [&](int value) { reported = value; }});
        const Vec2 knob = centerOf("backbutton.png");
        // The track is 300 long, so 150 is half of it, or 50. The next drag goes 150 past the end
        // and is held at 100.
        drag(knob, knob + along * 150);
        EXPECT_EQ(reported, 50);
        drag(knob + along * 150, knob + along * 450);
        EXPECT_EQ(slider->getValue(), 100);
        slider->setValue(-40);
        // setValue limits -40 to 0 and moves the knob back to its start, but does not call back:
        // the last report is still 100.
        EXPECT_EQ(reported, 100);
        EXPECT_LT(distance(centerOf("backbutton.png"), knob), 1e-6);
        // The knob is found by its picture, so the first slider has to go before the second is
        // made.
        slider->remove();
    }
}

TEST_F(Controls, AToggleFlipsAndAStrokedImageLiesOnItsCopies) {
    auto toggle =
        newToggleButton(stage(), {300, 300}, kPicture, "resource/common/closebutton.png", {100, 100});
    tap(toggle);
    EXPECT_TRUE(toggle->getValue());
    // The second picture belongs to the off state and gives way once the toggle is on.
    EXPECT_FALSE(shows("closebutton.png"));

    const auto stroked = newStrokedImage(stage(), kPicture, {100, 100}, {.width = 5});
    // Ninety copies lie under the picture itself, and a stroke of 5 on both sides widens 100 to
    // 110.
    EXPECT_EQ(stroked->children().size(), 91);
    EXPECT_NEAR(stroked->size().width, 110, 1e-6);
}

TEST_F(Controls, EdgesAreThoseOfTheScreenOrOfTheSideBars) {
    // Edges in canvas units. The 4:3 screen cuts 26 off each side of the 1332 wide canvas; the
    // wider ones cut 105 off top and bottom. On the 2:1 screen the edges stay at 0 and 1332, the
    // inner borders of the side bars.
    const std::pair<Size, Bounds> cases[] = {{kScreen4x3, {26, 0, 1306, 960}},
                                             {kScreen16x9, {0, 105, 1332, 855}},
                                             {kScreen2x1, {0, 105, 1332, 855}}};
    for (const auto& [screen, edges] : cases) {
        options.screen = screen;
        restart();
        auto object = stage().add<Group>();
        fromDeviceLeft(app(), *object, 20);
        fromDeviceTop(app(), *object, 20);
        EXPECT_EQ(object->position, Vec2(edges.xMin + 20, edges.yMin + 20));
        fromDeviceRight(app(), *object, 20);
        fromDeviceBottom(app(), *object, 20);
        EXPECT_EQ(object->position, Vec2(edges.xMax - 20, edges.yMax - 20));
    }
}

TEST_F(Controls, AnAlertAndTheActivityIndicatorKeepTouchesFromWhatLiesBelow) {
    int touches = 0;
    auto floor = stage().addAt<Rect>(screenCenter(), kScreen4x3, Color::hex(0x9cd7f4));
    floor->onTouch([&] { ++touches; });
    floor->onTap([&] { ++touches; });
    // Empty until a button answers, which tells no answer apart from the first button, whose index
    // is 0.
    std::optional<std::size_t> answer;
    const auto alert = showAlert(app(), {"Title", "A question, at some length?", {"Yes", "No"}},
                                 [&](std::size_t button) { answer = button; });
    snap("alert");
    tap({20, 20});
    // Unlike the elastic button, an alert button does not count a press that is released
    // elsewhere.
    drag(findText("Yes"), {20, 20});
    EXPECT_FALSE(answer);
    tap(findText("No"));
    step();
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(alert);

    stage().add<ActivityIndicator>();
    snap("busy");
    tap({20, 20});
    // Checked once at the end, so it covers the touches made over the alert as well as the one
    // over the indicator.
    EXPECT_EQ(touches, 0);
}

} // namespace
} // namespace daybook
