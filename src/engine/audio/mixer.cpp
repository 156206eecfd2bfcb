#include "engine/audio/mixer.hpp"

#include "engine/audio/decoder.hpp"
#include "engine/base/error.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace daybook {
namespace {

constexpr int kBufferSamples = 1024;
/// Whatever the hardware prefers, SDL is to take the samples as they are decoded.
constexpr int kNoFormatChanges = 0;

/// Decoding a tune takes longer than a frame and fills megabytes: it is done on another thread, and the
/// result is kept only while it plays.
bool isLong(const Clip& clip) {
    return clip.duration > 8s;
}

std::shared_ptr<Mix_Chunk> decode(const Clip& clip) {
    const auto samples = std::make_shared<Samples>(decodeMp3(clip));
    if (samples->empty())
        return nullptr;
    // A chunk only borrows its samples.
    return {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), std::span(*samples).size_bytes()),
            [samples](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

template <class Future>
bool isRunning(const Future& future) {
    return future.wait_for(0s) == std::future_status::timeout;
}

} // namespace

Mixer::Mixer(int channels) : pVoices(channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("No sound device: {}", SDL_GetError());
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, kNoFormatChanges) !=
        0) {
        const Error error("No sound device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    Mix_AllocateChannels(channels);
}

Mixer::~Mixer() {
    pVoices.clear();
    pDecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::start(int channel, const std::shared_ptr<const Clip>& clip, int loops) {
    stop(channel);
    Decoding& decoding = pDecoded[clip];
    if (!decoding.valid())
        decoding = std::async(isLong(*clip) ? std::launch::async : std::launch::deferred, decode, *clip);
    pVoices[channel] = {clip, decoding, loops};
}

void Mixer::stop(int channel) {
    Mix_HaltChannel(channel);
    pVoices[channel] = {};
}

void Mixer::follow(int channel, double volume, bool paused) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    if (paused) {
        Mix_Pause(channel);
        return;
    }
    Mix_Resume(channel);
    if (pVoices[channel].waiting && !isRunning(pVoices[channel].decoding))
        begin(channel);
}

void Mixer::begin(int channel) {
    Voice& voice = pVoices[channel];
    const auto clip = std::exchange(voice.waiting, nullptr);
    if (!voice.decoding.get())
        throw Error("Sound cannot be decoded: {}", clip->file);
    Mix_PlayChannel(channel, voice.decoding.get().get(), voice.loops);
}

void Mixer::tidy() {
    for (int channel = 0; channel < std::ssize(pVoices); ++channel)
        if (!pVoices[channel].waiting && !Mix_Playing(channel))
            pVoices[channel] = {};
    std::erase_if(pDecoded, [](const auto& entry) {
        const auto clip = entry.first.lock();
        return (!clip || isLong(*clip)) && !isRunning(entry.second);
    });
}

} // namespace daybook
