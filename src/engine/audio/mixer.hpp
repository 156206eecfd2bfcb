// The sound device. It only follows the channels of Audio and never reports back, so the app behaves the same
// without it.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/base/noncopyable.hpp"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace daybook {

class Stream;

class Mixer : NonCopyable {
public:
    /// Throws an Error when there is no device to open.
    explicit Mixer(int channels);
    ~Mixer();

    /// Channels count from 0 here. A sound is heard from the next `follow`. Throws an Error when it cannot be
    /// decoded.
    void start(int channel, const std::shared_ptr<const Clip>& clip, int loops);
    void stop(int channel);
    void follow(int channel, double volume, bool paused);

private:
    /// Shared with the device's thread. The stream is replaced only while that is locked out.
    struct Voice {
        std::unique_ptr<Stream> stream;
        std::atomic<int> volume = 0;
        std::atomic<bool> isPaused = true;
        std::atomic<bool> isOver = false;
    };

    void replace(int channel, std::unique_ptr<Stream> stream);
    void mix(std::span<std::uint8_t> output);

    std::vector<Voice> pVoices;
    std::vector<std::int16_t> pSamples;
    std::uint32_t pDevice = 0;
};

} // namespace daybook
