// The voice lines of the numbers, which the counting games share.
#pragma once

#include "core/soundmanager.hpp"

namespace daybook::maths {

inline void sayNumber(SoundManager& sounds, int number) {
    sounds.directPlayVoiceOff("number" + std::to_string(number) + ".mp3");
}

} // namespace daybook::maths
