/*
 * Works on mono float samples in memory, and goes through files in a Workbench where sox or lame
 * does the work. Sounds come in through decodeWav and go out through encodeMp3. In between,
 * samples may pass full scale, since nothing clamps them before toPcm; levelled brings the peak
 * back under it.
 */
#include "sound.hpp"

#include "workbench.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace daybook::bake {
namespace {

constexpr float kFullScale = 32767;
// Leaves room for the overshoot that MP3 adds.
constexpr double kHighestPeak = 0.72;
constexpr double kSilence = 0.001;

template <class Number>
Number numberAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(Number) > bytes.size())
        throw Error("the WAV file is cut short");
    Number number;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

std::string toPcm(const Sound& sound) {
    std::vector<int16_t> pcm;
    // Clamped first, because a louder sample would not fit: 1.2 * 32767 is 39320, beyond int16_t.
    for (const float sample : sound.samples)
        pcm.push_back(int16_t(std::lrint(std::clamp(sample, -1.F, 1.F) * kFullScale)));
    return {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)};
}

// The root mean square of the loudest 0.2 s, from a running sum that adds each new square and
// drops the one leaving the window. Shorter sounds are still divided by a whole window, so 0.1 s
// at a steady 0.5 counts as 0.35.
double loudness(const Sound& sound) {
    const std::vector<float>& samples = sound.samples;
    const size_t window = sound.samplesIn(0.2);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

} // namespace

float Sound::peak() const {
    float most = 0;
    for (const float sample : samples)
        most = std::max(most, std::abs(sample));
    return most;
}

void Sound::amplify(double factor) {
    for (float& sample : samples)
        sample *= float(factor);
}

void Sound::mix(const Sound& other, double atSeconds, double gain) {
    const size_t start = samplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += float(gain) * other.samples[i];
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Sound decodeWav(std::string_view bytes) {
    constexpr size_t kFirstChunk = 12, kChannelsAt = 22, kRateAt = 24, kChunkHeader = 8;
    const int channels = numberAt<uint16_t>(bytes, kChannelsAt);
    Sound sound{.rate = numberAt<int32_t>(bytes, kRateAt)};
    size_t at = kFirstChunk;
    // Each chunk is a four-letter name, a four-byte size and that many bytes. After a 16-byte
    // chunk at 12, the next is looked for at 12 + 8 + 16 = 36.
    while (bytes.substr(at, 4) != "data")
        at += kChunkHeader + numberAt<uint32_t>(bytes, at + 4);
    const std::string_view data = bytes.substr(at + kChunkHeader, numberAt<uint32_t>(bytes, at + 4));

    sound.samples.resize(data.size() / sizeof(int16_t) / channels);
    for (size_t i = 0; i < sound.samples.size() * channels; ++i)
        sound.samples[i / channels] += numberAt<int16_t>(data, i * sizeof(int16_t)) / kFullScale / channels;
    return sound;
}

Sound atSpeed(const Sound& sound, double speed) {
    if (speed < 0.05)
        throw Error("the speed {} is too low", speed);
    Sound played{.rate = sound.rate};
    // Stopping one sample early keeps `before + 1` in range. At speed 2, 1000 samples give 500.
    for (double at = 0; at + 1 < sound.samples.size(); at += speed) {
        const size_t before = size_t(at);
        played.samples.push_back(
            std::lerp(sound.samples[before], sound.samples[before + 1], float(at - before)));
    }
    return played;
}

Sound trimmed(Sound sound) {
    std::vector<float>& samples = sound.samples;
    // -46 dB is about 0.005 of the peak, so the cut follows the sound's own level. Total silence
    // has a floor of 0, which no sample exceeds, and comes back empty.
    const auto isHeard = [floor = sound.peak() * fromDecibels(-46)](float x) { return std::abs(x) > floor; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isHeard).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), isHeard));
    return sound;
}

Sound looped(const Sound& sound, double seconds) {
    // This also keeps the remainder below from dividing by zero.
    if (seconds < 0.01)
        throw Error("the loop has no length");
    Sound loop{std::vector<float>(sound.samplesIn(seconds)), sound.rate};
    for (size_t i = 0; i < sound.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += sound.samples[i];
    return loop;
}

Sound levelled(Sound sound, double decibels) {
    if (!(sound.peak() > kSilence))
        throw Error("it is silent");
    // The smaller factor wins. At -14 dB the target is 0.2: a loudness of 0.1 asks for a factor of
    // 2, but a peak of 0.5 allows only 0.72 / 0.5 = 1.44.
    sound.amplify(std::min(fromDecibels(decibels) / loudness(sound), kHighestPeak / sound.peak()));
    return sound;
}

Sound throughSox(const Sound& sound, const std::string& effects) {
    // Quiet going in, so that no effect clips, and padded so that echoes have time to die away.
    constexpr double kHeadroom = 4, kTailSeconds = 1.5;
    // A peak of 0.8 gives a scale of 3.2 and goes in at 0.25. The floor of kSilence avoids
    // dividing by zero.
    const double scale = kHeadroom * std::max<double>(sound.peak(), kSilence);
    Sound quiet = sound;
    quiet.amplify(1 / scale);
    quiet.samples.resize(quiet.samples.size() + quiet.samplesIn(kTailSeconds));

    const Workbench bench;
    writeFile(bench.file("in.s16"), toPcm(quiet));
    const std::string rate = std::to_string(sound.rate);
    std::vector<std::string> command{
        "sox", "-RD", "-V1", "-c1", "-r" + rate, bench.file("in.s16"), "-r" + rate, bench.file("out.wav")};
    for (const std::string& word : split(effects, " "))
        command.push_back(word);
    bench.run(command);
    // Trimming takes off the padding that no echo filled, and any silence at the start as well.
    // The same scale then undoes the quietening.
    Sound result = trimmed(decodeWav(readFile(bench.file("out.wav"))));
    result.amplify(scale);
    return result;
}

std::string encodeMp3(const Sound& sound, int quality) {
    const Workbench bench;
    writeFile(bench.file("in.pcm"), toPcm(sound));
    // Raw samples carry no header, so lame is told the rate in kilohertz: 44100 becomes 44.1.
    // Repeating it for --resample keeps lame from choosing a lower one.
    const std::string kilohertz = fmt::format("{}", sound.rate / 1000.0);
    bench.run({"lame", "--quiet", "--noreplaygain", "-r", "-s", kilohertz, "--resample", kilohertz, "-m", "m",
               "-V", std::to_string(quality), bench.file("in.pcm"), bench.file("out.mp3")});
    return readFile(bench.file("out.mp3"));
}

} // namespace daybook::bake
