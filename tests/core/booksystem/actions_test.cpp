/*
 * Plays one-scene books and checks what their action strings do, both through touches on the built
 * items and through `run`, which hands parsed records straight to the actions manager. Results are
 * read from the recorded sounds, the audio channels, the tweened items and the overlay.
 * `takeSounds` empties the record that it returns, so tests also call it just to drop what was
 * heard before the step that counts.
 */
#include "booktest.hpp"
#include "core/usersmanagement/progressmanager.hpp"

namespace daybook {
namespace {

using namespace testing;
using Actions = BookTest;

constexpr const char* kSounds = R"(
    <preloading>
      <sound id="knock" iscommonresource="1">sound/meow.mp3</sound>
      <speech id="one" iscommonresource="1">number1.mp3</speech>
      <speech id="two" iscommonresource="1">number2.mp3</speech>
    </preloading>)";

TEST_F(Actions, RunOncePerIdAndPerPhaseAndKeepTheTouchFromWhatLiesBelow) {
    // The 26 makes up for the scene's offset to the left, so the picture's centre lies at x =
    // `left` on the screen, where the drags start.
    const auto at = [](int left, const std::string& actions) {
        return image("", fmt::format(R"(left="{}" top="400" actions="{}")", left + 26, actions));
    };
    // Two pictures share x = 600, and the later one lies on top. The blank after its semicolon
    // belongs to the event name, so its second entry waits for " tap" and never answers a tap.
    play(at(200, "tap:(playFX,[a|b],[knock])") + at(400, "touch:(playFX,[],[knock])") +
             at(600, "tap:(playFX,[],[knock])") + at(600, "tap:(nonsense); tap:(playFX,[],[knock])"),
         kSounds);
    const auto soundsOf = [&](int x) {
        takeSounds();
        drag({x, 400}, {x + 5, 400}, 1);
        return takeSounds().size();
    };
    // One sound for each of the two ids in [a|b].
    EXPECT_EQ(soundsOf(200), 2u);
    // A touch action runs for the press, the single move and the release.
    EXPECT_EQ(soundsOf(400), 3u);
    // The upper picture does nothing audible, yet it keeps the touch, so the playFX of the one
    // below stays silent.
    EXPECT_EQ(soundsOf(600), 0u);

    actions().disableTouchActions();
    EXPECT_EQ(soundsOf(200), 0u);
    actions().enableTouchActions();
    // Enabling twice must not attach the touches twice, or the next drag would give four sounds.
    actions().enableTouchActions();
    EXPECT_EQ(soundsOf(200), 2u);
}

TEST_F(Actions, ShowHideAndTransitionsTweenTheirTarget) {
    // Both transitions have the id "fly". The later one must win, as the first would leave the
    // star near x = 1.
    play(image("star", R"(left="0" top="7" visible="0" alpha="0")", R"(
        <transitions>
          <transition id="fly" x="1"/>
          <transition id="fly" x="400" time="1000" transition="easeIn"/>
        </transitions>)"));
    const auto star = findEvenHidden("star");
    run("x:(show,[star],[400|200])");
    EXPECT_TRUE(star->visible);
    wait(400ms);
    // The show fades for 400 ms after a delay of 200 ms, so at 400 ms it is 200 / 400 = 0.5 of the
    // way.
    EXPECT_NEAR(star->alpha, 0.5, 0.01);
    wait(200ms);
    run("x:(hide,[star],[300])");
    wait(200ms);
    // A hidden item stays visible until its fade of 300 ms has ended: true at 200 ms, false at 400
    // ms.
    EXPECT_TRUE(star->visible);
    wait(200ms);
    EXPECT_FALSE(star->visible);

    run("x:(playTransition,[star],[fly])");
    wait(500ms);
    run("x:(stopTransitions,[star])");
    wait(500ms);
    // easeIn is quadratic: half the time gives 400 * 0.5 * 0.5 = 100, and the stop holds the star
    // there. The transition names no y, so y keeps its 7.
    EXPECT_NEAR(star->position.x, 100, 1);
    EXPECT_EQ(star->position.y, 7);

    // The ids are handled in the order written, each with its own complaint. "one" is the scene's
    // id, which is a target too, but one without transitions.
    EXPECT_THAT(printedBy([&] { run("x:(playTransition,[nobody|one|star],[no]);x:(playSequence,[],[no])"); }),
                ElementsAre("Trying to play a transition of a non existing item\tno",
                            "Item has no transitions\tone", "Item han no transition with id\tno",
                            "Sequence doesn't exist\tno"));
}

TEST_F(Actions, DriveEachSoundChannel) {
    play("", kSounds);
    Audio& audio = engine().audio();
    for (const auto& [name, channel] : {std::pair{"Ambience", SoundManager::kAmbienceChannel},
                                        {"Music", SoundManager::kMusicChannel},
                                        {"VoiceOff", SoundManager::kVoiceOffChannel}}) {
        // Play and pause share one string, so the pause must already find the sound that the entry
        // before it started.
        run(fmt::format("x:(play{0},[],[knock]);x:(pause{0},[])", name));
        EXPECT_TRUE(audio.isPaused(channel)) << name;
        run(fmt::format("x:(resume{},[])", name));
        EXPECT_TRUE(audio.isPlaying(channel)) << name;
        run(fmt::format("x:(stop{},[])", name));
        EXPECT_FALSE(audio.isActive(channel)) << name;
    }

    // The parameters after the sound id decide how long it lasts: with 0|true the effects channel
    // is idle at once, with true|1 it still plays after ten seconds.
    run("x:(playFX,[],[knock|0|true])");
    EXPECT_FALSE(audio.isActive(SoundManager::kEffectsChannel));
    run("x:(playFX,[],[knock|true|1]);x:(playMusic,[],[knock|-1]);x:(playVoiceOffSequence,[],[one|two])");
    wait(10s);
    EXPECT_TRUE(heard("en/number2.mp3"));
    EXPECT_TRUE(audio.isPlaying(SoundManager::kEffectsChannel));
    run("x:(stopFX,[])");
    EXPECT_FALSE(audio.isActive(SoundManager::kEffectsChannel));

    EXPECT_TRUE(audio.isPlaying(SoundManager::kMusicChannel));
    // Reading starts by leaving the scene, which ends its music and clears the current scene's
    // name.
    run("x:(startReading,[])");
    EXPECT_FALSE(audio.isActive(SoundManager::kMusicChannel));
    EXPECT_EQ(book().getCurrentSceneName(), std::nullopt);
}

TEST_F(Actions, SequencesThatPlayEachOtherEndAndNoneOutlivesItsScene) {
    // "a" and "b" play each other, which must not recurse for ever. "loop" repeats until it is
    // stopped, and its bare playFX names no target and so adds no sound.
    play("", std::string(kSounds) + R"xml(
        <sequences>
          <sequence id="a"><task actions="x:(playSequence,[],[b])"/></sequence>
          <sequence id="b"><task actions="x:(playSequence,[],[a]);x:(playSequence,[],[loop])"/></sequence>
          <sequence id="loop" loop="0"><task time="100" actions="x:(playFX,[door],[knock]);x:(playFX)"/></sequence>
          <sequence id="empty"/>
        </sequences>)xml");
    // A sequence without tasks is not registered.
    EXPECT_THAT(actions().getSequencesId(), UnorderedElementsAre("a", "b", "loop"));
    takeSounds();
    run("x:(playSequence,[],[a])");
    wait(200ms);
    run("x:(stopAllSequences,[])");
    wait(500ms);
    // Three knocks fit into the first 200 ms at 100 ms a round; one more would mean that the loop
    // outlived the stop.
    EXPECT_EQ(takeSounds().size(), 3u);

    // The loop starts just before the scene is left. Were it still alive, the two seconds below
    // would be full of knocks.
    run("x:(playSequence,[],[loop]);x:(gotoScene,[],[one])");
    step();
    takeSounds();
    wait(2s);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Actions, AnyItemWithAnIdMayFinishItsScene) {
    // Neither entry has a target list, so each is meant for the item's own id. The first picture
    // has no id, so its actions run for nobody and the music plays on.
    const std::string finishes = R"xml(top="400" actions="tap:(notifyProgManager);tap:(stopMusic)")xml";
    play(image("", R"(left="226" )" + finishes) + image("door", R"(left="626" )" + finishes));
    app().gSoundManager->playMusic("maintheme");
    tap({200, 400});
    EXPECT_EQ(overlay(), "");
    EXPECT_TRUE(engine().audio().isPlaying(SoundManager::kMusicChannel));

    tap("door");
    EXPECT_EQ(overlay(), "scenes.gamecompleted");
    // The completion is filed under the book's id and the scene's id, not under the item's.
    EXPECT_TRUE(app().gProgressManager->isGameCompleted("test", "one"));
}

TEST_F(Actions, LeafThroughATargetThatHasPagesAndParagraphs) {
    // Writes down the calls in order: '>' and '<' for the paragraphs, the page id for a jump.
    struct Story : ActionTarget, Leafable {
        std::string calls;
        void nextParagraph(const ActionRecord&, Scene*) override { calls += '>'; }
        void previousParagraph(const ActionRecord&, Scene*) override { calls += '<'; }
        void gotoPage(const std::string& pageId) override { calls += pageId; }
    };
    play(image("picture"));
    const auto story = std::make_shared<Story>();
    story->pId = "story";
    story->pDisplayGroup = bookScene().pDisplayGroup;
    actions().addItem(story);
    // "picture" exists but has no pages, and "nobody" does not exist; both are passed over without
    // disturbing "story".
    run("x:(nextParagraph,[story|picture]);x:(gotoPage,[story|nobody],[end]);x:(previousParagraph,[story])");
    EXPECT_EQ(story->calls, ">end<");
}

TEST_F(Actions, OneRecordCanBeTakenOut) {
    play(image("a",
               R"xml(left="400" top="400" actions="tap:(hide);tap:(playFX,[],[knock]);onLoad:(show)")xml"),
         kSounds);
    const ActionTarget& item = *actions().getItemById("a");
    actions().removeAction(item, actions().getItemActionsByEvent(item, "tap").at(0));
    // Only the hide is gone. The default target is written out, so (show) comes back as
    // (show,[a]).
    EXPECT_EQ(actionsToString(actions().getItemActions(item)), "tap:(playFX,[],[knock]);onLoad:(show,[a])");
    takeSounds();
    tap("a");
    wait(200ms);
    EXPECT_TRUE(shows("a"));
    EXPECT_EQ(takeSounds().size(), 1u);
}

} // namespace
} // namespace daybook
