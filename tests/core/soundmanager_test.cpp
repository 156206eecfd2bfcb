/*
 * Exercises music, effects and spoken lines through the sound manager and looks at the audio
 * channels, the files started and the events announced. The fixture creates silent clips of 600 ms
 * before launch, preloads two of them as one and two, and collects the manager's events. Because
 * the clips' length is known, advancing the engine decides whether a sound is still playing or has
 * ended.
 */
#include "bareapp.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kMusic = SoundManager::kMusicChannel;
constexpr int kVoice = SoundManager::kVoiceOffChannel;

class Sounds : public BareApp {
protected:
    Sounds() {
        for (const char* file : {"one.mp3", "two.mp3", "resource/speech/en/hi.mp3", "game/fr/hi.mp3"})
            sandbox.put(std::string("data/") + file, Sandbox::silence(600ms));
        launch();
        sounds().preload("one", "one.mp3");
        sounds().preload("two", "two.mp3");
        // Listening starts after the launch and the preloads, so events holds only what a test's
        // own calls bring about.
        app->listen(sounds().soundManager,
                    [this](const SoundManagerEvent& event) { events.push_back(event); });
    }

    SoundManager& sounds() { return *app->gSoundManager; }
    Audio& audio() { return engine->audio(); }

    std::vector<SoundManagerEvent> events;
};

TEST_F(Sounds, TheCurrentMusicIsRestartedOnlyWhenItIsNotPlaying) {
    sounds().playMusic("maintheme", kForever);
    sounds().playMusic("maintheme", kForever);
    sounds().playMusic("endgame");
    EXPECT_EQ(audio().volume(kMusic), 0.8);
    engine->advance(4s);
    sounds().playMusic("endgame");
    // The second request for maintheme is ignored because it is playing. After 4 s endgame has run
    // out, so asking for it again starts it again.
    EXPECT_THAT(heard, ElementsAre(EndsWith("happy.mp3"), EndsWith("party3.mp3"), EndsWith("party3.mp3")));

    sounds().playMusic("unknown");
    EXPECT_FALSE(audio().isActive(kMusic));
    // An unknown id still stops the music and becomes the current one.
    EXPECT_EQ(sounds().pCurrentMusicId, "unknown");
}

TEST_F(Sounds, WithMusicOffItWaitsPausedUnlessForced) {
    app->gConfig->setMusicOn(false);
    sounds().playMusic("maintheme");
    // Resuming has no effect while the music setting is off; forceMusic below gets past that
    // setting.
    sounds().resumeMusic();
    engine->advance(10s);
    EXPECT_TRUE(audio().isPaused(kMusic));

    sounds().forceMusic("endgame");
    EXPECT_TRUE(audio().isPlaying(kMusic));
    sounds().playAmbience("one");
    EXPECT_TRUE(audio().isPaused(kMusic));

    app->gConfig->setMusicOn(true);
    sounds().resumeMusic();
    EXPECT_TRUE(audio().isPlaying(kMusic));
}

TEST_F(Sounds, EffectsOverlapUnlessExclusiveAndAnnounceNothing) {
    sounds().playFX("tap");
    sounds().playFX("one.mp3");
    sounds().playFX("one", {.exclusive = true});
    sounds().playFX("two", {.exclusive = true});
    EXPECT_TRUE(audio().isPlaying(5) && audio().isPlaying(6));
    EXPECT_EQ(audio().soundOn(SoundManager::kEffectsChannel).file(), "one.mp3");
    // Three files for four calls: the second exclusive effect is not started while the first is
    // playing.
    EXPECT_THAT(heard, SizeIs(3));
    engine->advance(1s);
    EXPECT_THAT(events, IsEmpty());

    sounds().playFX("nothing");
    EXPECT_THAT(engine->log().takeErrors(), ElementsAre("Sound not found: nothing"));
}

TEST_F(Sounds, ALineIsReplacedOnlyByForceAndEachEndIsAnnounced) {
    sounds().playVoiceOff("gameok");
    sounds().playVoiceOff("two");
    // The refusal shows in the return value, and gameok goes on until the forced line cuts it off.
    EXPECT_FALSE(sounds().directPlayVoiceOff("hi.mp3", {.interrupt = false}));
    sounds().playVoiceOff("one", true);
    engine->advance(1s);

    ASSERT_THAT(events, SizeIs(2));
    EXPECT_FALSE(events[0].completed);
    // The handler belongs to the sound id, not to the file, so two ids sharing a file can be told
    // apart.
    EXPECT_EQ(events[0].handler, sounds().getHandlerById("gameok"));
    EXPECT_NE(events[0].handler, sounds().getHandlerById("gamecompleted")) << "one file, two sounds";
    EXPECT_TRUE(events[1].completed);
    EXPECT_EQ(events[1]._channel, kVoice);
}

TEST_F(Sounds, ASequenceGoesOnUntilALineIsStopped) {
    sounds().playVoiceOffSequence({"two", "two"});
    sounds().playVoiceOffSequence({"one", "unknown", "two", "one"});
    engine->advance(900ms);
    sounds().stopVoiceOff();
    engine->advance(3s);
    // The new sequence cuts off the old one. Its first clip ends at 600 ms, the unknown id is
    // skipped, and two is stopped at 900 ms, so the final one is never reached.
    EXPECT_THAT(heard, ElementsAre("two.mp3", "one.mp3", "two.mp3"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Sounds, WithVoiceOffOnlyDirectLinesAreHeard) {
    app->gConfig->setVoiceOn(false);
    sounds().playVoiceOffSequence({"one"});
    EXPECT_FALSE(audio().isActive(kVoice));
    sounds().playVoiceOff("two");
    EXPECT_TRUE(audio().isPaused(kVoice));
    EXPECT_TRUE(sounds().directPlayVoiceOff("hi.mp3"));
    EXPECT_TRUE(sounds().directPlayVoiceOff("hi.mp3", {.folder = "game/", .language = "fr"}));
    EXPECT_TRUE(audio().isPlaying(kVoice));
    // heard lists files that were started, so two.mp3 appears although it was paused. The paths
    // join folder, language and file name.
    EXPECT_THAT(heard, ElementsAre("two.mp3", "resource/speech/en/hi.mp3", "game/fr/hi.mp3"));
}

TEST_F(Sounds, DisposeKeepsTheStartUpSounds) {
    sounds().dispose();
    // The eight sounds left were loaded by the app itself; the two preloaded by the fixture are
    // gone.
    EXPECT_THAT(sounds().getLoadedSounds(), SizeIs(8));
    EXPECT_FALSE(sounds().getHandlerById("one"));
}

} // namespace
} // namespace daybook
