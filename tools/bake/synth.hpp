// The oscillators and filters that effects are made of.
#pragma once

#include "sound.hpp"

namespace daybook::bake {

// A value that passes through evenly spaced points as a sound goes from its start (0) to its end (1).
struct Contour {
    std::vector<double> points;

    double at(double progress) const;
};

// A regular swing, by `depth` of the whole.
struct Wobble {
    double hertz = 0;
    double depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw };
enum class Pass { Low, Band, High };

// Sources run this much beyond their length, and `shape` fades both ends over it: nothing clicks, and a
// steady layer as long as its loop fades into itself.
constexpr double kEdgeSeconds = 0.003;

Sound tone(double seconds, Wave wave, const Contour& pitch, Wobble vibrato);
Sound noise(double seconds, unsigned seed);

// A throat that glides through `vowels` (a, e, i, o, u, and m for closed lips). A `size` of 1 is a child's;
// `breath` runs from a clear note (0) to a whisper (1).
Sound throat(const Sound& cords, const std::string& vowels, double size, double breath);

void filter(Sound& sound, Pass pass, const Contour& hertz, double resonance);
void shape(Sound& sound, const Contour& envelope, Wobble tremolo);

} // namespace daybook::bake
