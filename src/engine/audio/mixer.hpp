// The sound device. It only follows the channels of Audio and never reports back, so the app behaves the same
// without it.
#pragma once

#include "engine/audio/sound.hpp"

#include <future>
#include <map>
#include <vector>

struct Mix_Chunk;

namespace daybook {

class Mixer {
public:
    /// Throws an Error when there is no device to open.
    explicit Mixer(int channels);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Channels count from 0 here. A sound is heard from the first `follow` after it has been decoded.
    void start(int channel, const std::shared_ptr<const Clip>& clip, int loops);
    void stop(int channel);
    /// Throws an Error, once, when the channel's sound cannot be decoded.
    void follow(int channel, double volume, bool paused);
    /// Frees decoded audio that nobody will ask for soon.
    void tidy();

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    using Decoding = std::shared_future<Chunk>;

    struct Voice {
        std::shared_ptr<const Clip> waiting;
        Decoding decoding;
        int loops = 0;
    };

    void begin(int channel);

    std::vector<Voice> pVoices;
    std::map<std::weak_ptr<const Clip>, Decoding, std::owner_less<>> pDecoded;
};

} // namespace daybook
