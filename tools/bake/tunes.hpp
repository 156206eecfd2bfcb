// The road from ABC notation to music.
#pragma once

#include "content.hpp"
#include "sound.hpp"

namespace daybook::bake {

struct Performance {
    Sound sound;
    // As written: the last notes ring on beyond it.
    double seconds = 0;
};

// Plays a tune on the sound font. Throws for a fault in the notation, a bar of the wrong length included.
Performance perform(const std::string& abc);

std::vector<Job> tuneJobs(const Content& content, const fs::path& source);

} // namespace daybook::bake
