// A clip as the sound device wants it, decoded a little at a time while it plays. Decoded whole, a tune would
// fill megabytes, and even a spoken line would hold up the frame that starts it.
#pragma once

#include "engine/audio/sound.hpp"

#include <cstdint>
#include <span>

namespace daybook {

class Stream {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kStereo = 2;

    /// `loops` are the repeats after the first playing; with less than 0 they never end. Throws when the clip
    /// cannot be decoded.
    Stream(std::shared_ptr<const Clip> clip, int loops);
    ~Stream();

    /// Fills `samples`, left and right in turn, and gives how many. Fewer than asked for come only at the
    /// end.
    std::size_t read(std::span<std::int16_t> samples);

private:
    struct State;

    bool rewind();
    void decodeMore();

    std::unique_ptr<State> pState;
};

} // namespace daybook
