/*
 * Turns a tune's ABC text into an MP3 by way of two outside programs: abc2midi writes a MIDI file,
 * and fluidsynth plays that into a WAV. Both files lie in a Workbench that lasts for one call of
 * perform(). The sound rings on past the written end, so MidiClock reads the MIDI file again for
 * the length in the score, which looped() is given for tunes that repeat. tuneJobs() only packs
 * this up: nothing is played until the job's function is called.
 */
#include "tunes.hpp"

#include "toolset.hpp"
#include "workbench.hpp"

#include <cmath>
#include <cstdint>

namespace daybook::bake {
namespace {

// Music lies well below the voice.
constexpr double kMusicLevel = -20;
constexpr int kMusicQuality = 5;

// Reads just enough of a MIDI file to tell how long it plays.
class MidiClock {
public:
    explicit MidiClock(std::string bytes) : pBytes(std::move(bytes)) {}

    double seconds() {
        pAt = kTrackCountAt;
        const uint32_t tracks = fixed(2);
        const double ticksPerBeat = fixed(2);
        uint32_t end = 0;
        for (uint32_t i = 0; i < tracks; ++i)
            end = std::max(end, readTrack());

        // Each track is given a few ticks of slack after its last bar.
        const double sixteenth = ticksPerBeat / 4;
        // At 480 ticks to the beat a sixteenth is 120, so an end at tick 1925 becomes 1920.
        double until = std::round(end / sixteenth) * sixteenth, microseconds = 0;
        // Goes from the last tempo back to the first, each one holding from its own tick up to
        // `until`. With 480 ticks to the beat, an end at 1920 and a change from 500000 to 250000
        // at tick 960, that gives 2 * 250000 + 2 * 500000 microseconds, or 1.5 seconds.
        for (auto tempo = pTempos.rbegin(); tempo != pTempos.rend(); until = tempo++->first)
            microseconds += (until - tempo->first) / ticksPerBeat * tempo->second;
        return microseconds / 1e6;
    }

private:
    static constexpr size_t kTrackCountAt = 10;
    static constexpr uint32_t kMeta = 0xff, kTempo = 0x51, kProgramChange = 0xc, kChannelPressure = 0xd;

    // The highest byte comes first. at() throws if the file ends too soon.
    uint32_t fixed(int length) {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i)
            value = value << 8 | uint8_t(pBytes.at(pAt++));
        return value;
    }

    // Seven bits to a byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    uint32_t variable() {
        uint32_t value = 0, byte = 0;
        do {
            byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    // Returns the tick at which the track ends.
    uint32_t readTrack() {
        fixed(4);
        const size_t length = fixed(4);
        uint32_t tick = 0;
        for (const size_t end = pAt + length; pAt < end;) {
            tick += variable();
            const uint32_t status = fixed(1);
            if (status == kMeta) {
                const uint32_t kind = fixed(1), size = variable();
                // A tempo at tick 0 replaces the default entry in the map.
                if (kind == kTempo)
                    pTempos[tick] = fixed(size);
                else
                    pAt += size;
            } else {
                pAt += status >> 4 == kProgramChange || status >> 4 == kChannelPressure ? 1 : 2;
            }
        }
        return tick;
    }

    std::string pBytes;
    size_t pAt = 0;
    // Microseconds to the beat, from each tick on.
    std::map<uint32_t, uint32_t> pTempos{{0, 500000}};
};

} // namespace

Performance perform(const std::string& abc) {
    const Workbench bench;
    const std::string score = bench.file("tune.abc"), midi = bench.file("tune.mid"),
                      wav = bench.file("tune.wav");
    writeFile(score, abc);
    // run() throws only for a failed exit, so what abc2midi printed is searched for faults as
    // well.
    for (const std::string& line : split(bench.run({"abc2midi", score, "-o", midi}), "\n"))
        if (line.starts_with("Error") || line.find("time units") != line.npos)
            throw Error("{}", line);
    bench.run({"fluidsynth", "-niq", "-g", "0.5", "-C", "0", "-o", "synth.reverb.room-size=0.5", "-o",
               "synth.reverb.level=0.6", "-r", std::to_string(kSampleRate), "-O", "s16", "-F", wav,
               kSoundFont, midi});
    return {decodeWav(readFile(wav)), MidiClock(readFile(midi)).seconds()};
}

std::vector<Job> tuneJobs(const Content& content, const fs::path& source) {
    const std::string abc = content.read(source);
    const auto make = [abc] {
        const auto [sound, seconds] = perform(abc);
        // The line break is part of the mark, so it does not count on the very first line.
        const bool playsOnce = abc.find("\n% once") != abc.npos;
        return Baked{encodeMp3(levelled(playsOnce ? trimmed(sound) : looped(sound, seconds), kMusicLevel),
                               kMusicQuality)};
    };
    return {{{fs::path(source).replace_extension(".mp3")}, "tune " + abc, make}};
}

} // namespace daybook::bake
