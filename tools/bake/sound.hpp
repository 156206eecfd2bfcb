// Sound as samples: mixing, trimming, levelling and encoding.
#pragma once

#include "support.hpp"

namespace daybook::bake {

constexpr int kSampleRate = 44100;

// One channel; full scale is -1 to 1.
struct Sound {
    std::vector<float> samples;
    int rate = kSampleRate;

    size_t samplesIn(double seconds) const { return size_t(seconds * rate + 0.5); }
    float peak() const;
    void amplify(double factor);

    // Adds a sound of the same rate, and grows to hold it.
    void mix(const Sound& other, double atSeconds, double gain);
};

double fromDecibels(double decibels);

// Reads 16-bit samples; several channels become one.
Sound decodeWav(std::string_view bytes);

// Played faster and higher, or slower and lower, like a tape.
Sound atSpeed(const Sound& sound, double speed);

// Without the silence at either end.
Sound trimmed(Sound sound);

// Exactly this long, with whatever rang on laid over the start, so that it repeats without a seam.
Sound looped(const Sound& sound, double seconds);

// Brings the loudest fifth of a second to this many decibels below full scale, or as near as it goes without
// clipping. Throws for silence.
Sound levelled(Sound sound, double decibels);

// `effects` as on the command line of sox, such as "reverb 40 highpass 200".
Sound throughSox(const Sound& sound, const std::string& effects);

// `quality` runs from 0 (best) to 9 (smallest). The file records its exact length, which loops rely on.
std::string encodeMp3(const Sound& sound, int quality);

} // namespace daybook::bake
