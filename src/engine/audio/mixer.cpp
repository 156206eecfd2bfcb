/*
 * Plays one Stream per voice through an SDL device. The caller's side uses start, stop and follow,
 * while SDL calls mix on its own thread. Volume, pause and end cross between them as atomics, and
 * streams are exchanged under the device's lock. A voice that runs out sets isOver, and the next
 * follow removes its stream.
 */
#include "engine/audio/mixer.hpp"

#include "engine/audio/stream.hpp"
#include "engine/base/error.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

// About 23 ms of sound per callback at 44100.
constexpr int kBufferSamples = 1024;

} // namespace

Mixer::Mixer(int channels) : pVoices(channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("No sound device: {}", SDL_GetError());
    const auto fill = [](void* mixer, Uint8* output, int size) {
        static_cast<Mixer*>(mixer)->mix({output, output + size});
    };
    const SDL_AudioSpec format{.freq = Stream::kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = Stream::kStereo,
                               .samples = kBufferSamples,
                               .callback = fill,
                               .userdata = this};
    pDevice = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!pDevice) {
        // The message is fetched before the subsystem is shut down, which could change it.
        const Error error("No sound device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    SDL_PauseAudioDevice(pDevice, SDL_FALSE);
}

Mixer::~Mixer() {
    // Closing ends the callbacks before the voices they read are destroyed.
    SDL_CloseAudioDevice(pDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::start(int channel, const std::shared_ptr<const Clip>& clip, int loops) {
    // The stream is opened before replace takes the lock, so the device does not wait for it. If
    // that throws, the voice is unchanged.
    replace(channel, std::make_unique<Stream>(clip, loops));
}

void Mixer::stop(int channel) {
    if (pVoices[channel].stream)
        replace(channel, nullptr);
}

void Mixer::follow(int channel, double volume, bool paused) {
    Voice& voice = pVoices[channel];
    // A volume of 0.5 becomes 64, as SDL's full volume is 128.
    voice.volume = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * SDL_MIX_MAXVOLUME));
    voice.isPaused = paused;
    if (voice.isOver)
        stop(channel);
}

// After the swap the old stream is in the parameter, so it is freed after the unlock. The flags
// are reset under the lock, so that a running callback cannot mark the new stream as over.
void Mixer::replace(int channel, std::unique_ptr<Stream> stream) {
    Voice& voice = pVoices[channel];
    SDL_LockAudioDevice(pDevice);
    voice.stream.swap(stream);
    voice.isPaused = true;
    voice.isOver = false;
    SDL_UnlockAudioDevice(pDevice);
}

void Mixer::mix(std::span<std::uint8_t> output) {
    std::fill(output.begin(), output.end(), 0);
    pSamples.resize(output.size() / sizeof pSamples[0]);
    for (Voice& voice : pVoices) {
        if (!voice.stream || voice.isPaused)
            continue;
        const std::size_t count = voice.stream->read(pSamples);
        SDL_MixAudioFormat(output.data(), reinterpret_cast<const Uint8*>(pSamples.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(count * sizeof pSamples[0]), voice.volume);
        // A short read means the end, and the samples that did come are already mixed in.
        voice.isOver = count < pSamples.size();
    }
}

} // namespace daybook
