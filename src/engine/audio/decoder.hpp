// Turns an MP3 file into what the sound device plays. SDL_mixer could, but it locks the device while it does,
// so each new tune would interrupt every other sound and hold up the frame.
#pragma once

#include "engine/audio/sound.hpp"

#include <cstdint>
#include <vector>

namespace daybook {

inline constexpr int kSampleRate = 44100;
inline constexpr int kStereo = 2;

/// Left and right in turn, at `kSampleRate`.
using Samples = std::vector<std::int16_t>;

/// As much as can be decoded, which may be nothing. Safe on any thread.
Samples decodeMp3(const Clip& clip);

} // namespace daybook
