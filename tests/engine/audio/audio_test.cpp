/*
 * Checks playback on numbered channels, mostly against the engine's own clock: a test starts
 * sounds, moves time on with advance or step, and compares the notices gathered in ends. The
 * fixture feeds the engine from a sandbox holding two silent files of 600 ms and 3 s, so the
 * expected times can be worked out by hand. The decoding tests need sox and lame on the machine,
 * as they encode a real tone and examine its length or samples. One test runs in real time instead
 * and reads back what SDL wrote to a file.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/stream.hpp"
#include "support/sandbox.hpp"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::int16_t> playOut(Stream stream) {
    std::vector<std::int16_t> all;
    std::array<std::int16_t, 2048> part{};
    // A count of zero marks the end of the stream. The last part may be short, so no more than
    // count samples of the buffer are taken.
    while (const std::size_t count = stream.read(part))
        all.insert(all.end(), part.begin(), part.begin() + count);
    return all;
}

class Channels : public testing::Test {
protected:
    Channels() {
        // Errors are still recorded while the log is silenced, and TearDown relies on that.
        engine.log().silenced = true;
        sandbox.put("data/short.mp3", Sandbox::silence(600ms));
        sandbox.put("data/long.mp3", Sandbox::silence(3s));
    }
    // Taking the errors empties the record, so a test that provokes some must take them itself
    // before it ends.
    void TearDown() override { EXPECT_THAT(engine.log().takeErrors(), IsEmpty()); }

    Handle playNoted(const char* file, PlayOptions options = {}) {
        // Replaces any onEnd the caller passed. A notice reads like "short.mp3 5 completed at
        // 600", with the channel after the file and the engine's time in milliseconds at the end.
        options.onEnd = [this](const SoundEnd& end) {
            ends.push_back(fmt::format("{} {} {} at {:.0f}", end.sound.file(), end.channel,
                                       end.completed ? "completed" : "stopped", engine.now().count()));
        };
        return audio.play(owner, file, options);
    }

    /// A real file from a real encoder: a loud tone.
    void encodeTone(const std::string& name, double lengthSeconds, const std::string& format) {
        // The format fills {0} with this path, {1} with the sox options and {2} with the length.
        // The tone is written as a .wav beside the target and then encoded with an ID3 tag in
        // front, which the decoder has to get past.
        const std::string file = sandbox.root + "/data/" + name;
        const std::string command = fmt::format(
            "sox -n -b 16 {1} '{0}.wav' synth {2} sine 440 vol 0.8 && lame --quiet --add-id3v2 --tt tone "
            "-V5 '{0}.wav' '{0}'",
            file, format, lengthSeconds);
        // A failed assertion leaves just this helper, so the calling test runs on without a fresh
        // file.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The order matters: the engine is built from the sandbox's directories, and audio and owner
    // from the engine. Destruction runs the other way, so the files outlast the engine.
    Sandbox sandbox;
    Engine engine{{.directories = sandbox.directories()}};
    Audio& audio = engine.audio();
    Owner owner{engine};
    std::vector<std::string> ends;
};

TEST_F(Channels, SoundsEndOnTheClockCountingLoopsAndPauses) {
    audio.reserveChannels(4);
    playNoted("short.mp3");
    playNoted("short.mp3", {.loops = 1});
    playNoted("short.mp3", {.channel = 2});
    playNoted("short.mp3", {.channel = 3, .loops = kForever});
    engine.advance(200ms);
    audio.pause(2);
    engine.advance(1500ms);
    // A paused sound still holds its channel, so it is active without playing.
    EXPECT_TRUE(audio.isActive(2));
    EXPECT_FALSE(audio.isPlaying(2));
    audio.resume(2);
    engine.advance(10s);

    // With four channels reserved, sounds that name no channel get 5 and 6. One loop means two
    // passes, 2 x 600 = 1200. Channel 2 stood still from 200 to 1700, which moves its end from 600
    // to 2100.
    EXPECT_THAT(ends, ElementsAre("short.mp3 5 completed at 600", "short.mp3 6 completed at 1200",
                                  "short.mp3 2 completed at 2100"));
    EXPECT_TRUE(audio.isPlaying(3));
}

TEST_F(Channels, AReplacedSoundIsToldLaterAndItsHandleLeavesTheNewOneAlone) {
    const Handle first = playNoted("long.mp3", {.channel = 30});
    playNoted("short.mp3", {.channel = 30});
    audio.play("long.mp3", 30);
    // Being replaced gives no notice within the call to play; it comes with the next step.
    EXPECT_THAT(ends, IsEmpty());
    // This handle belongs to the sound replaced first. Cancelling it drops that sound's pending
    // notice and must not touch the one now on channel 30.
    first.cancel();
    engine.step();

    EXPECT_THAT(ends, ElementsAre("short.mp3 30 stopped at 33"));
    EXPECT_TRUE(audio.isPlaying(30));
}

TEST_F(Channels, ALoopEndsWithItsOwnerAndWithoutNotice) {
    playNoted("short.mp3", {.channel = 17, .loops = kForever});
    audio.play("long.mp3");
    owner.end();
    // An owner that has ended starts nothing, so the unowned long.mp3 keeps channel 1.
    playNoted("short.mp3", {.channel = 1});
    engine.step();

    EXPECT_FALSE(audio.isActive(17));
    EXPECT_EQ(audio.soundOn(1).file(), "long.mp3");
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(Channels, ANoticeMayStartTheNextSoundOnItsChannel) {
    audio.play(owner, "short.mp3",
               {.channel = 30, .onEnd = [&](auto&) { playNoted("short.mp3", {.channel = 30}); }});
    engine.advance(2s);
    // The first sound ends at 600 and its notice starts the second, which ends at 1200. The
    // channel must already be free when the notice runs.
    EXPECT_THAT(ends, ElementsAre("short.mp3 30 completed at 1200"));
}

TEST_F(Channels, AFadeOutStopsTheSoundAndLeavesTheChannelSilentUnlessItIsChosenAfresh) {
    playNoted("long.mp3", {.channel = 1});
    audio.fadeOut(1, 1s);
    engine.advance(500ms);
    EXPECT_NEAR(audio.volume(1), 0.5, 1e-6);
    engine.advance(1s);
    EXPECT_THAT(ends, ElementsAre("long.mp3 1 stopped at 1000"));
    EXPECT_EQ(audio.volume(1), 0);

    // Without a channel number the sound gets channel 1 again, and its volume returns from 0 to 1.
    audio.play("long.mp3");
    EXPECT_EQ(audio.volume(1), 1);
    audio.fadeOut(1, 1s);
    audio.play("long.mp3", 1);
    // The new sound lasts 3 s, so after 2 s it can have stopped only through the fade left over
    // from the old one.
    engine.advance(2s);
    EXPECT_TRUE(audio.isPlaying(1)) << "the old sound's fade must not stop the new one";
}

TEST_F(Channels, WithEveryChannelBusyASoundIsDropped) {
    int started = 0;
    owner.listen(audio.started, [&] { ++started; });
    for (int i = 0; i < 40; ++i)
        audio.play("short.mp3");
    // Sounds beyond the channel count are dropped without an error, as TearDown confirms, whereas
    // a channel number out of range throws.
    EXPECT_EQ(started, kChannelCount);
    EXPECT_THROW(audio.stop(kChannelCount + 1), Error);
}

TEST_F(Channels, ASoundIsSharedWhileInUseAndFreedAfterwards) {
    playNoted("short.mp3");
    sandbox.put("data/short.mp3", Sandbox::silence(1200ms));
    // The playing sound keeps the old clip in use, so the changed file goes unnoticed until that
    // sound has ended.
    EXPECT_EQ(audio.load("short.mp3").duration(), 600ms);
    engine.advance(1s);
    EXPECT_EQ(audio.load("short.mp3").duration(), 1200ms);
}

TEST_F(Channels, MissingAndDamagedFilesAreErrorsThatNameThem) {
    sandbox.put("data/noise.mp3", "ID3\4\1\1\x7f\x7f\x7f\x7f and no more");
    sandbox.put("data/cut.mp3", Sandbox::silence(48ms).substr(0, 150));
    EXPECT_FALSE(playNoted("none.mp3"));
    EXPECT_FALSE(playNoted("noise.mp3"));
    // A file cut short is no error: what can be decoded of the 48 ms still counts, here 24 ms.
    EXPECT_EQ(audio.load("cut.mp3").duration(), 24ms);
    EXPECT_THAT(engine.log().takeErrors(),
                ElementsAre("Sound not found: none.mp3", "Sound is damaged: noise.mp3"));
}

TEST_F(Channels, TheLengthOfAnEncodedFileIsThatOfItsSource) {
    for (const std::string format : {"-r 44100 -c 2", "-r 44100 -c 1", "-r 22050 -c 1", "-r 8000 -c 2"}) {
        encodeTone("tone.mp3", 1.25, format);
        // MP3 holds whole frames of 1152 samples at 44100 Hz. The 55125 samples of 1.25 s need at
        // least 48 frames, or 1254 ms, so counting frames alone would miss the tolerance of 1 ms.
        EXPECT_NEAR(audio.load("tone.mp3").duration().count(), 1250, 1) << format;
    }
}

TEST_F(Channels, DecodingKeepsTheWholeSoundAndAddsNoSilenceToALoop) {
    for (const char* format : {"-r 44100 -c 1", "-r 44100 -c 2", "-r 22050 -c 1", "-r 16000 -c 1"}) {
        encodeTone("tone.mp3", 2, format);
        const auto clip = std::make_shared<const Clip>(Clip{.bytes = *sandbox.get("data/tone.mp3")});
        for (const int loops : {0, 2}) {
            SCOPED_TRACE(fmt::format("{}, {} loops", format, loops));
            const auto samples = playOut({clip, loops});
            // The tone peaks near 0.8 x 32768 = 26214, so every run of 400 samples must exceed
            // 15000. A silent gap at the start or at a loop's seam would leave a run below that.
            constexpr int kEdge = 400, kLoud = 15000;
            ASSERT_EQ(samples.size(), 2U * (loops + 1) * Stream::kSampleRate * Stream::kStereo);
            for (auto at = samples.begin(); samples.end() - at >= kEdge; at += kEdge)
                ASSERT_GT(*std::max_element(at, at + kEdge), kLoud) << at - samples.begin();
            // Steps of 400 may leave a shorter remainder, so the tail is examined separately.
            EXPECT_GT(*std::max_element(samples.end() - kEdge, samples.end()), kLoud);
        }
    }
    EXPECT_THROW(Stream(std::make_shared<const Clip>(Clip{.bytes = "not a sound"}), 0), Error);
}

TEST_F(Channels, TheDeviceFollowsTheChannels) {
    encodeTone("effect.mp3", 1, "-r 22050");
    encodeTone("tune.mp3", 9, "-r 22050");
    // SDL reads these variables when it opens the device, so they must be set before the engine is
    // made. The disk driver writes the output to a file instead of playing it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (sandbox.root + "/heard.raw").c_str(), 1);
    Engine heard({.directories = sandbox.directories(), .isInteractive = true});

    // Whether the latest output comes to peak at that share of full scale.
    const auto settlesAt = [&](double level) {
        constexpr std::size_t kWindow = 2048;
        // Output lags behind the calls by what is already buffered, so this polls for up to 500 x
        // 20 ms, about ten seconds, before giving up.
        for (int attempt = 0; attempt < 500; ++attempt) {
            heard.audio().update();
            std::this_thread::sleep_for(20ms);
            const std::string raw = sandbox.get("heard.raw").value_or("");
            std::int16_t samples[kWindow / 2];
            if (raw.size() < kWindow)
                continue;
            // The newest 2048 bytes are 1024 samples. Copying them avoids reading the string's
            // bytes through a pointer of another type.
            std::memcpy(samples, raw.data() + raw.size() - kWindow, kWindow);
            if (std::abs(*std::max_element(std::begin(samples), std::end(samples)) / 32768.0 - level) < 0.06)
                return true;
        }
        return false;
    };
    Owner scene(heard);
    for (const char* file : {"effect.mp3", "tune.mp3"}) {
        SCOPED_TRACE(file);
        heard.audio().play(scene, file, {.loops = kForever});
        EXPECT_TRUE(settlesAt(0.8));
        heard.audio().pause(1);
        EXPECT_TRUE(settlesAt(0));
        heard.audio().setVolume(1, 0.5);
        heard.audio().resume(1);
        // Half volume on a tone of 0.8 gives 0.4. The next file must start at 0.8 again, so the
        // setting may not outlast the sound.
        EXPECT_TRUE(settlesAt(0.4));
        scene.cancelTasks();
        EXPECT_TRUE(settlesAt(0));
    }
    EXPECT_THAT(heard.log().takeErrors(), IsEmpty());
}

TEST_F(Channels, WithoutADeviceSoundsKeepTheirTiming) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Engine silent({.directories = sandbox.directories(), .isInteractive = true});
    silent.audio().play("short.mp3");
    silent.advance(550ms);
    EXPECT_TRUE(silent.audio().isPlaying(1));
    silent.step();
    EXPECT_FALSE(silent.audio().isActive(1));
    // A device that cannot be opened is not recorded as an error, and sounds still end by the
    // engine's clock.
    EXPECT_THAT(silent.log().takeErrors(), IsEmpty());
}

} // namespace
} // namespace daybook
