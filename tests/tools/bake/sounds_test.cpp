/*
 * Bakes tunes, sound recipes and spoken lines to MP3, decodes them again and measures length,
 * loudness and pitch. `Recording` does the decoding and measuring, and the tests compare its
 * numbers with what the recipe's times, pitches and gains add up to. Most comparisons leave some
 * tolerance, since MP3 does not keep samples exactly. The last test uses no recipes of its own but
 * walks through the finished sounds in the folder that `BAKED_DATA` names.
 */
#include "bakery.hpp"

#include <mpg123.h>

#include <cmath>
#include <set>

namespace daybook {
namespace {

// An MP3 file through the decoder that the app's mixer uses, as floats, which show what would clip.
struct Recording {
    explicit Recording(const std::filesystem::path& file) {
        const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                               mpg123_delete);
        if (mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_MONO, MPG123_ENC_FLOAT_32) != MPG123_OK)
            throw std::runtime_error("cannot decode " + file.string());
        mpg123_getformat(decoder.get(), &rate, nullptr, nullptr);
        // In mono, one float is one sample, so the reported length serves as the buffer's size.
        // Afterwards the buffer is cut to what was really decoded, or silence at the end would
        // count as sound.
        samples.resize(mpg123_length(decoder.get()));
        size_t bytes = 0;
        mpg123_read(decoder.get(), samples.data(), samples.size() * sizeof(float), &bytes);
        samples.resize(bytes / sizeof(float));
    }

    double seconds() const { return double(samples.size()) / rate; }

    float peak(double from = 0, double to = 1e6) const {
        float most = 0;
        // The end is held to the length of the recording, which lets the default of a million
        // seconds stand for the whole of it. A window that starts past the end gives 0.
        for (size_t i = from * rate; i < std::min<size_t>(to * rate, samples.size()); ++i)
            most = std::max(most, std::abs(samples[i]));
        return most;
    }

    // Of a pure tone.
    double hertz(double from, double to) const {
        // Counts the upward crossings of zero, one per period: 80 of them within 0.16 s make 500
        // Hz. Unlike `peak`, a window beyond the end throws, through `at`.
        int rises = 0;
        for (size_t i = from * rate; i < to * rate; ++i)
            rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
        return rises / (to - from);
    }

    long rate = 0;
    std::vector<float> samples;
};

using Sounds = Bakery;
using testing::HasSubstr;

TEST_F(Sounds, ATuneLoopsAtExactlyItsWrittenLengthUnlessItPlaysOnce) {
    // The first bar has four beats at 120 a minute, 2 s, and the second four at 60, 4 s, so a
    // round takes 6 s. The tune opens with a rest, which shows whether the last note is carried
    // over the seam.
    const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\nzDEF|[Q:1/4=60]GABc|\n";
    write("music/loop.abc", tune);
    write("music/jingle.abc", tune + "% once\n");
    write("music/rest.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|Gzzz|\n");
    ASSERT_TRUE(bakes());

    const Recording loop(baked("music/loop.mp3"));
    EXPECT_NEAR(loop.seconds(), 6, 0.002);
    EXPECT_GT(loop.peak(0, 0.1), 0.01) << "the last note rings on into the opening rest";
    // Two bars at 120 make 4 s: the rests at the end count towards the loop's length although
    // nothing is played in them.
    EXPECT_NEAR(Recording(baked("music/rest.mp3")).seconds(), 4, 0.001);
    // The rest would last half a second, so sound within the first 0.2 s means that it was cut
    // away.
    EXPECT_GT(Recording(baked("music/jingle.mp3")).peak(0, 0.2), 0.05) << "the opening rest is trimmed";
    EXPECT_NE(Recording(baked("music/jingle.mp3")).samples.size(), loop.samples.size());
}

TEST_F(Sounds, LayersLieWhereTheRecipePutsThem) {
    write("art/parts.sfx", "beep\n tone 0.2 pitch=500");
    write("game/game.sfx", "beeps.mp3\n use art/parts.sfx#beep times=2 every=0.5 speed=1,2 gain=0,-6");
    ASSERT_TRUE(bakes());

    const Recording beeps(baked("game/beeps.mp3"));
    // The second beep starts at 0.5 s and, at double speed, lasts 0.1 s instead of 0.2.
    EXPECT_NEAR(beeps.seconds(), 0.6, 0.01);
    EXPECT_NEAR(beeps.hertz(0.02, 0.18), 500, 15);
    EXPECT_LT(beeps.peak(0.25, 0.45), 0.002);
    // Double speed also doubles the pitch. The windows stay a little inside the beeps, so that
    // their edges do not disturb the count.
    EXPECT_NEAR(beeps.hertz(0.51, 0.59), 1000, 25);
    // A gain of -6 dB is a factor of 10^(-6/20), about one half.
    EXPECT_NEAR(beeps.peak(0.52, 0.58) / beeps.peak(0.05, 0.15), 0.5, 0.05);

    // The recipe under `game` is untouched; a change in the part that it uses has to reach it.
    write("art/parts.sfx", "beep\n tone 0.2 pitch=800");
    ASSERT_TRUE(bakes());
    EXPECT_NEAR(Recording(baked("game/beeps.mp3")).hertz(0.02, 0.18), 800, 15);
}

TEST_F(Sounds, EffectsAreLevelledAndLoopsHaveNoSeam) {
    write("a.sfx", "faint.mp3\n tone 0.5 gain=-30\n"
                   "loud.mp3\n tone 0.5 gain=30\n"
                   "hum.mp3 loop=1\n tone 1 pitch=200\n");
    ASSERT_TRUE(bakes());
    // The recipes are 60 dB apart, a factor of 1000, yet both must end up at the same peak.
    EXPECT_NEAR(Recording(baked("faint.mp3")).peak(), Recording(baked("loud.mp3")).peak(), 0.01);

    const Recording hum(baked("hum.mp3"));
    // Exact on purpose: a single sample too many or too few would shift the loop.
    EXPECT_EQ(hum.seconds(), 1);
    // The start is as loud as the middle, so there is no fade, and the last sample lies close to
    // the first, so there is no jump when it starts over.
    EXPECT_NEAR(hum.peak(0, 0.003), hum.peak(0.4, 0.6), 0.015);
    EXPECT_NEAR(hum.samples.back(), hum.samples.front(), 0.02);
}

TEST_F(Sounds, EveryKindOfLayerIsHeard) {
    const std::string layers[] = {"noise 0.3 band=900,3000",
                                  "voice 0.3 vowels=miau",
                                  "notes 12 \"c [eg]\"",
                                  "drum 36",
                                  "drum 60",
                                  "drum 81",
                                  "say \"yum yum\"",
                                  "tone 0.3 wave=saw | reverb"};
    std::string table;
    for (size_t i = 0; i < std::size(layers); ++i)
        table += std::to_string(i) + ".mp3\n " + layers[i] + "\n";
    write("a.sfx", table);
    ASSERT_TRUE(bakes());
    for (size_t i = 0; i < std::size(layers); ++i)
        EXPECT_GT(Recording(baked(std::to_string(i) + ".mp3")).peak(), 0.1) << layers[i];
}

TEST_F(Sounds, EachLanguageSpeaksItsLinesAndMayLackNone) {
    const std::string languages[] = {"en", "es", "la", "de", "fr", "it", "pt", "ru"};
    const std::string first = "[resource/speech] Numbers\nfive.mp3 | 5\n";
    for (const std::string& language : languages)
        write("speech/" + language + ".txt",
              first + "\n[books/day/speech] Hours\nsix.mp3 | 6\n[resource/speech] More\nten.mp3 | -10\n");
    ASSERT_TRUE(bakes());

    std::set<std::string> fives;
    for (const std::string& language : languages) {
        // The set holds equal recordings once, so as many entries as languages means that no two
        // of them sound the same.
        fives.insert(read(baked("resource/speech/" + language + "/five.mp3")));
        EXPECT_TRUE(exists(baked("resource/speech/" + language + "/ten.mp3")));
        const Recording six(baked("books/day/speech/" + language + "/six.mp3"));
        EXPECT_GT(six.peak(), 0.2) << language;
        EXPECT_LT(six.seconds(), 0.9) << language;
    }
    EXPECT_EQ(fives.size(), std::size(languages));

    // German now lacks a line that the other languages still have, and the report must name both
    // the language's file and the missing sound.
    write("speech/de.txt", first + "ten.mp3 | zehn");
    const std::string said = bake();
    EXPECT_THAT(said, HasSubstr("speech/de.txt: six.mp3: the line is missing"));
    EXPECT_THAT(said, testing::EndsWith("FAILED"));
}

TEST(ShippedSounds, NoneIsSilentOrClipped) {
    int heard = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BAKED_DATA)) {
        if (entry.path().extension() != ".mp3")
            continue;
        const float peak = Recording(entry.path()).peak();
        EXPECT_GT(peak, 0.03) << entry.path();
        // Decoded floats can reach 1 and beyond, where a whole-number format would clip.
        EXPECT_LT(peak, 1) << entry.path();
        ++heard;
    }
    // Without this, a folder that is empty would pass, as the loop would check nothing.
    EXPECT_GT(heard, 100);
}

} // namespace
} // namespace daybook
