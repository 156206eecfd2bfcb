/*
 * Makes sounds from oscillators and noise, and alters them in place with filter and shape. tone
 * and noise start from blank, which adds kEdgeSeconds to the length asked for, and throat sends
 * such a source through three band filters side by side. Contours are read by progress through the
 * whole sound, so they stretch with its length.
 */
#include "synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace daybook::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHarmonic = 9000;
constexpr double kLongestSeconds = 60;

Sound blank(double seconds) {
    if (seconds <= 0 || seconds > kLongestSeconds)
        throw Error("a layer cannot last {} s", seconds);
    Sound sound;
    sound.samples.resize(sound.samplesIn(seconds + kEdgeSeconds));
    return sound;
}

double progress(const Sound& sound, size_t index) {
    return double(index) / sound.samples.size();
}

double swing(Wobble wobble, size_t index) {
    return std::sin(kTurn * wobble.hertz * index / kSampleRate);
}

// The signed weight of one harmonic: a triangle begins 1, 0, -1/9, a square 1, 0, 1/3 and a saw 1,
// 1/2, 1/3. The sums are not scaled to a peak of 1; a saw with many harmonics passes 1.5.
double strength(Wave wave, int harmonic) {
    const bool isOdd = harmonic % 2 == 1;
    switch (wave) {
    case Wave::Sine: return harmonic == 1;
    case Wave::Triangle: return isOdd * (harmonic % 4 == 1 ? 1.0 : -1.0) / (harmonic * harmonic);
    case Wave::Square: return isOdd * 1.0 / harmonic;
    case Wave::Saw: return 1.0 / harmonic;
    }
    return 0;
}

// Summed from harmonics, as the bare shape would alias.
double waveAt(Wave wave, double phase, double hertz) {
    // The count is fractional so that harmonics fade in and out as the pitch glides. At 440 Hz it
    // is 20.45: harmonics 1 to 20 count in full and the 21st at 0.45.
    const double harmonics = wave == Wave::Sine ? 1 : std::clamp(kHighestHarmonic / hertz, 1.0, 200.0);
    const double twiceCosine = 2 * std::cos(phase);
    double sum = 0, sine = std::sin(phase), previous = 0;
    for (int harmonic = 1; harmonic < harmonics + 1; ++harmonic) {
        sum += sine * strength(wave, harmonic) * std::min(1.0, harmonics + 1 - harmonic);
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x), so one sine and one cosine serve for
        // all the harmonics.
        previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    return sum;
}

constexpr size_t kFormants = 3;

std::array<double, kFormants> formantsOf(char vowel) {
    switch (vowel) {
    case 'a': return {1030, 1500, 3200};
    case 'e': return {650, 2500, 3500};
    case 'i': return {380, 3100, 3700};
    case 'o': return {620, 1050, 3200};
    case 'u': return {420, 900, 3100};
    case 'm': return {280, 400, 1400};
    default: throw Error("'{}' is none of the vowels a, e, i, o, u and m", vowel);
    }
}

} // namespace

double Contour::at(double progress) const {
    // Needs at least one point; a single one is a constant. With 100, 200 and 400, a progress of
    // 0.75 is place 1.5 and gives 300.
    const double place = std::clamp(progress, 0.0, 1.0) * (points.size() - 1);
    const size_t before = size_t(place);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - before);
}

Sound tone(double seconds, Wave wave, const Contour& pitch, Wobble vibrato) {
    Sound sound = blank(seconds);
    double phase = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const double hertz = pitch.at(progress(sound, i)) * (1 + vibrato.depth * swing(vibrato, i));
        sound.samples[i] = float(waveAt(wave, phase, hertz));
        // Adding up the phase keeps the wave unbroken while the pitch moves; multiplying the
        // current pitch by the time would make it jump.
        phase += kTurn * hertz / kSampleRate;
    }
    return sound;
}

Sound noise(double seconds, unsigned seed) {
    Sound sound = blank(seconds);
    // The C++ standard fixes this generator's output, so a seed gives the same noise with every
    // library.
    std::mt19937 random(seed);
    for (float& sample : sound.samples)
        sample = float(2.0 * random() / random.max() - 1);
    return sound;
}

Sound throat(const Sound& cords, const std::string& vowels, double size, double breath) {
    constexpr std::array<double, kFormants> kGains{1, 0.9, 0.4}, kResonances{4, 7, 9};
    Sound air = noise(double(cords.samples.size()) / kSampleRate, 1);
    air.samples.resize(cords.samples.size());
    air.amplify(breath);
    air.mix(cords, 0, 1 - breath);

    Sound voice;
    for (size_t formant = 0; formant < kFormants; ++formant) {
        Contour hertz;
        // A larger size lowers every formant: at 1.25 the first one of `a` falls from 1030 to 824
        // Hz. Several vowels become the points of a glide.
        for (const char vowel : vowels)
            hertz.points.push_back(formantsOf(vowel)[formant] / size);
        Sound ringing = air;
        filter(ringing, Pass::Band, hertz, kResonances[formant]);
        // Alternating signs keep neighbouring formants from cancelling between their peaks.
        voice.mix(ringing, 0, formant % 2 == 0 ? kGains[formant] : -kGains[formant]);
    }
    return voice;
}

// A state-variable filter, which stays stable while its frequency moves.
void filter(Sound& sound, Pass pass, const Contour& hertz, double resonance) {
    const double damping = 1 / std::max(resonance, 0.1);
    double bandState = 0, lowState = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // Held below half the rate, where the tangent would run away.
        const double frequency = std::clamp(hertz.at(progress(sound, i)), 10.0, 0.45 * sound.rate);
        const double gain = std::tan(std::numbers::pi * frequency / sound.rate);
        const double high =
            (sound.samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Scaling the band by the damping keeps its gain at the centre at 1, whatever the
        // resonance.
        sound.samples[i] = float(pass == Pass::Low ? low : pass == Pass::High ? high : damping * band);
    }
}

void shape(Sound& sound, const Contour& envelope, Wobble tremolo) {
    const size_t length = sound.samples.size();
    // At 44100 Hz the edge is 132 samples. A layer of 1 s has 44232, so when it is looped to 44100
    // its end, fading as (132 - i) / 132, lies over a start rising as i / 132, and the two add up
    // to 1.
    const double edge = sound.samplesIn(kEdgeSeconds);
    // The tremolo only ever lowers the level: a depth of 0.5 swings its factor between 0.5 and 1.
    for (size_t i = 0; i < length; ++i)
        sound.samples[i] *=
            float(std::min({1.0, i / edge, (length - i) / edge}) * envelope.at(progress(sound, i)) *
                  (1 - tremolo.depth * (1 + swing(tremolo, i)) / 2));
}

} // namespace daybook::bake
