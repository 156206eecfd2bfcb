/*
 * Builds scene items from short pieces of XML and checks their display objects, timing and sounds.
 * Some tests take a layer from layerOf and call its items directly; others use play and then drive
 * the items with action strings through run. Pictures and data that the XML names are written
 * beforehand, since the items need them when they are built. Many waits stand on both sides of an
 * expected change, so a changed duration needs its waits changed too.
 */
#include "booktest.hpp"
#include "core/booksystem/sceneitems/animation.hpp"
#include "core/booksystem/sceneitems/button.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/commonresources.hpp"
#include "core/coreinit.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/spineobject.hpp"
#include "engine/render/imagefile.hpp"

namespace daybook {
namespace {

using namespace testing;

class SceneItems : public BookTest {
protected:
    /// A sprite of four frames: "once" plays them in 400 ms, "idle" loops the last two.
    Ref<Sprite> playAnimation(const std::string& attributes = "") {
        writeResource("books/test/sheet.png", encodePng(blankBitmap({4, 4})));
        const std::string frame = R"({"x": 0, "y": 0, "width": 4, "height": 4})";
        // All four frames share one rectangle, so a single blank picture will do. The doubled
        // braces are how fmt writes plain ones.
        writeResource("books/test/sheet.json", fmt::format(R"({{"frames": [{0}, {0}, {0}, {0}]}})", frame));
        // At the item's 10 frames a second the four frames of "once" take 400 ms. "idle" has a
        // rate of its own, 30, and runs over frames 3 and 4.
        play(R"(<item type="animation" id="bird" framessecond="10" )" + attributes + R"(>
                  <spritesheets><spritesheet id="s" image="sheet.png" sheetdata="sheet"/></spritesheets>
                  <sequences>
                    <sequence name="once" sheet="s" start="1" framecount="4" loopcount="1"/>
                    <sequence name="idle" sheet="s" start="3" framecount="2" framessecond="30"/>
                  </sequences>
                </item>)");
        return findAll<Sprite>().at(0);
    }
};

TEST_F(SceneItems, AnElasticButtonCallsOnceAfterItsLastReleaseAndMayDestroyItself) {
    auto layer = layerOf(R"(<item type="elasticbutton" id="ok" left="600" top="400" width="100" height="100"
                                  iscommonresource="1">checkbutton.png</item>)");
    int calls = 0;
    // The callback destroys the layer, and with it the button that holds the callback, then reads
    // its own capture. The call counts only if the string is still intact, so the button must keep
    // the callback alive until it returns.
    layer.item<ElasticButtonItem>("ok")->setCallback([&, big = std::string(100, 'x')] {
        layer.destroy();
        calls += big.size() == 100;
    });
    tap("ok");
    // The second press comes before the call of the first tap is due and puts it off. The count is
    // still 0 at 250 ms after the last release and 1 at 350 ms, although that release was away
    // from the button.
    wait(200ms);
    down("ok");
    EXPECT_EQ(find("ok")->scale, Vec2(0.8, 0.7));
    wait(500ms);
    move({50, 50});
    up();
    wait(250ms);
    EXPECT_EQ(calls, 0);
    wait(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(heard("tap.mp3"));
    EXPECT_FALSE(shows("ok"));
}

TEST_F(SceneItems, AButtonShowsItsPressUnlessDisabled) {
    writeResource("books/test/up.png", encodePng(blankBitmap({4, 4})));
    writeResource("books/test/down.png", encodePng(blankBitmap({4, 4})));
    // The layer is built inside the lambda whose output is captured but is needed afterwards, so
    // it is stored outside.
    std::optional<SceneLayer> built;
    const auto printed = printedBy([&] {
        built.emplace(layerOf(R"(
            <item type="button" id="go" left="600" top="400" width="200" height="80" path="elsewhere/"
                  iscommonresource="1">
              <btnimage>up.png</btnimage><btnimageover>down.png</btnimageover>
              <btnlabel colorover="#000000"><translation lang="en">Go</translation></btnlabel>
            </item>)"));
    });
    const SceneLayer& layer = *built;
    // Its images are the layer's, though its own folder is the one that its element names.
    EXPECT_EQ(layer.item<ButtonItem>("go")->pResourcePath, "elsewhere/");
    EXPECT_THAT(printed, ElementsAre("[WARNING] - Cannot define a path to a common resource. At item.\tgo",
                                     "[WARNING] - Using elsewhere/ as resource path"));
    down("go");
    EXPECT_TRUE(shows("down.png"));
    // The label takes its colorover while pressed, here black.
    EXPECT_EQ(findText("Go")->color, kBlack);
    up();
    EXPECT_FALSE(shows("down.png"));

    layer.item<ButtonItem>("go")->setEnabled(false);
    down("go");
    EXPECT_FALSE(shows("down.png"));
}

TEST_F(SceneItems, ATextKeepsShadowOutlineAndLettersInThatOrder) {
    // Set before the layer is built, because the text chooses its translation then.
    app()._->setLanguage("de");
    const auto layer = layerOf(R"(
        <item type="simpletext" id="bare" stroke="0"/>
        <item type="simpletext" id="rich" shadow="1" stroke="2" color="#ff000000">
          <translation lang="en">one#two</translation><translation lang="de">eins#zwei</translation>
        </item>)");
    EXPECT_EQ(layer.item<SimpleText>("bare")->getText(), "0");
    // Without a shadow and with a stroke of 0 there are just the letters.
    EXPECT_EQ(layer.group("bare")->children().size(), 1u);

    const auto rich = layer.item<SimpleText>("rich");
    EXPECT_EQ(rich->getText(), "eins\nzwei");
    // The new text must reach each copy: one shadow, eight for the outline and the letters
    // themselves, which makes the ten texts counted below.
    rich->changeText("7");
    const auto& parts = rich->pDisplayGroup->children();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_NEAR(parts[0]->position.y, 3.54, 0.01);
    // The last two digits of the color are 00, yet the letters come out opaque.
    EXPECT_EQ(parts[2].as<Text>()->color, Color(1, 0, 0, 1));
    EXPECT_THAT(findAll<Text>(),
                Contains(Truly([](const auto& text) { return text->text() == "7"; })).Times(10));
    std::vector<Vec2> outline;
    for (const auto& copy : parts[1].as<Group>()->children())
        outline.push_back(copy->position);
    // A stroke of 2 gives eight copies, first the four sides and then the four corners, each moved
    // by 2 along its axes.
    EXPECT_THAT(outline, ElementsAre(Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{2, 2},
                                     Vec2{2, -2}, Vec2{-2, -2}, Vec2{-2, 2}));

    // Made again in a group of its own, where the old one was.
    app()._->setLanguage("en");
    const Ref<Group> old = rich->pDisplayGroup;
    // A reference to the parent's live list, so placeOf sees the new group after the rebuild. The
    // old place and position are saved first, since the old group is gone by then.
    const auto& layerParts = old->parent()->children();
    const auto placeOf = [&](const Ref<Group>& group) {
        return std::ranges::find(layerParts, Ref<DisplayObject>(group)) - layerParts.begin();
    };
    const auto place = placeOf(old);
    const Vec2 at = old->position;
    rich->rebuild();
    EXPECT_FALSE(old);
    EXPECT_EQ(placeOf(rich->pDisplayGroup), place);
    EXPECT_EQ(rich->pDisplayGroup->position, at);
    EXPECT_EQ(rich->pDisplayGroup->children().size(), 3u);
    // The rebuild reads the translation again, now in English, and drops the "7" set by
    // changeText. Each # becomes a line break.
    EXPECT_EQ(rich->getText(), "one\ntwo");
    // Only the display group is replaced; the item itself stays the same object, so references to
    // it remain good.
    EXPECT_EQ(layer.item<SimpleText>("rich"), rich);
    EXPECT_THAT(findAll<Text>(),
                Contains(Truly([](const auto& text) { return text->text() == "7"; })).Times(0));
}

TEST_F(SceneItems, AProgressBarFillsWithStarsFromItsPresentLevel) {
    const auto bar = layerOf(R"(<item type="progressbar" id="bar"/>)").item<ProgressBar>("bar");
    // A reference to the bar's own scale, so each check reads the present level.
    const double& level = bar->pBar->scale.y;
    EXPECT_EQ(level, 1);
    bar->reset();
    bar->update(2, 5);
    wait(300ms);
    EXPECT_DOUBLE_EQ(level, 0.4);
    // 6 of 5 is more than full and stops at 1.
    bar->update(6, 5);
    // Read before any time passes, so the stars start at the old level of 0.4, not at the new one.
    // The bar is 445 high around its middle, with empty at 222.5 and full at -222.5, which puts
    // 0.4 at 44.5.
    EXPECT_NEAR(find(kStarsFile)->position.y, 222.5 - 0.4 * 445, 0.01);
    wait(300ms);
    EXPECT_DOUBLE_EQ(level, 1);
    bar->updatePercent(-200);
    wait(300ms);
    // A level below zero ends at a tiny positive scale and not at 0.
    EXPECT_NEAR(level, 0.00001, 1e-9);

    // This transition belongs to an unrelated group on the stage, yet destroying the bar ends it
    // too.
    const Handle other = engine().stage().add<Group>()->to({.x = 1});
    bar->destroy();
    EXPECT_FALSE(other);
    newProgressBar(app(), engine().stage(), {}, ProgressBar::Stars::Hidden)->update();
    EXPECT_FALSE(shows(kStarsFile));
}

TEST_F(SceneItems, AnAnimationChainsOneStepAndIgnoresPlayWhilePlaying) {
    const auto sprite = playAnimation(R"(autoplay="idle")");
    // "idle" is already playing from autoplay, so this request is dropped; the next one works
    // because it stops the sprite first.
    run("x:(play,[bird],[once])");
    EXPECT_EQ(sprite->sequence(), "idle");

    run("x:(stop,[bird]);x:(play,[bird],[once|500|idle])");
    // "once" ends at 400 ms and the pause of 500 ms follows, so "idle" is due at about 900 ms. The
    // checks fall at 450, 750 and 950 ms.
    wait(450ms);
    EXPECT_FALSE(sprite->isPlaying());
    wait(300ms);
    EXPECT_EQ(sprite->sequence(), "once");
    wait(200ms);
    EXPECT_EQ(sprite->sequence(), "idle");
    EXPECT_TRUE(sprite->isPlaying());
}

TEST_F(SceneItems, ARandomLoopOutlastsStop) {
    const auto sprite = playAnimation();
    run("x:(playRandomLoop,[bird],[idle|1000|1200])");
    for (int round = 0; round < 2; ++round) {
        // The pause is between 1000 and 1200 ms, so nothing plays at 950 ms and the sequence must
        // start within the next 300 ms. The exact moment is random, hence waitUntil. The stop ends
        // only the current run, as the second round shows.
        wait(950ms);
        EXPECT_FALSE(sprite->isPlaying());
        waitUntil([&] { return sprite->isPlaying(); }, 300ms);
        run("x:(stop,[bird])");
    }
}

TEST_F(SceneItems, EmittersAndSkeletonsObeyTheirActions) {
    writeResource("books/test/fx/snow.png", encodePng(blankBitmap({4, 4})));
    writeResource("books/test/fx/snow.json",
                  R"({"textureFileName": "snow.png", "maxParticles": 9, "particleLifespan": 1})");
    play(R"(<item type="emitter" id="snow">fx/snow</item>
            <item type="spineobject" id="dad" path="resource/common/characters/" skeletonfile="submenudad.json"
                  atlasfile="submenudad.atlas" imagespath=""><mixes><mix from="ok" to="idle" duration="0.1"/></mixes></item>)");
    const auto emitter = findAll<Emitter>().at(0);
    EXPECT_TRUE(emitter->isEmitting());
    // The list also names a skeleton and an item that does not exist. Both are passed over, and
    // the emitter still stops.
    run("x:(stopEmitter,[snow|dad|nobody])");
    EXPECT_FALSE(emitter->isEmitting());
    run("x:(startEmitter,[snow])");
    EXPECT_TRUE(emitter->isEmitting());
    run("x:(pauseEmitter,[snow])");
    EXPECT_FALSE(emitter->isEmitting());

    const auto dad = find("dad").as<SpineObject>();
    run("x:(setAnimation,[dad|snow],[ok|true]);x:(addAnimation,[dad],[wrong|true|2])");
    // The queued animation has a delay of 2 seconds: "ok" still runs at 1900 ms and "wrong" has
    // taken over by 2200 ms.
    wait(1900ms);
    EXPECT_EQ(dad->getCurrentAnimation(), "ok");
    wait(300ms);
    EXPECT_EQ(dad->getCurrentAnimation(), "wrong");
}

TEST_F(SceneItems, AnImageFromXmlLiesOnItsLeftAndTopAtItsSize) {
    const XmlNode xml =
        element(R"(<card left="300" top="200" width="40" height="20">checkbutton.png</card>)");
    const auto card = newImageFromXML(xml, kCommonResources, engine().stage());
    // left and top give the center, not the corner: 300 with a width of 40 spans 280 to 320, and
    // 200 with a height of 20 spans 190 to 210.
    EXPECT_EQ(card->contentBounds(), (Bounds{280, 190, 320, 210}));
    EXPECT_TRUE(fileExists(engine(), card->name));
    EXPECT_FALSE(fileExists(engine(), {card->name, Directory::Documents}));
    // An empty name is an error and is not answered with false.
    EXPECT_THAT([&] { fileExists(engine(), ""); }, ThrowsMessage<Error>(StrEq("fileName is missing")));
}

TEST_F(SceneItems, ASpeechButtonSpeaksAsSoonAsItIsBuilt) {
    // A voice is already speaking when the button is built, so the check below also shows that the
    // button's speech takes over the voice channel.
    app().gSoundManager->directPlayVoiceOff("number1.mp3");
    layerOf(R"(<item type="speechbutton" iscommonresource="1"><speech>number2.mp3</speech>
                 <pausedicon>pausedicon.png</pausedicon><playingicon>playingicon.png</playingicon></item>)");
    EXPECT_EQ(engine().audio().soundOn(SoundManager::kVoiceOffChannel).file(),
              "resource/speech/en/number2.mp3");
    EXPECT_FALSE(shows("playingicon.png"));
}

} // namespace
} // namespace daybook
