#include "engine/audio/mixer.hpp"

#include "engine/base/error.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace daybook {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// Decoding a tune takes longer than a frame and fills megabytes: it is done on another thread, and the
/// result is kept only while it plays.
bool isLong(const Clip& clip) {
    return clip.duration > 8s;
}

std::shared_ptr<Mix_Chunk> decode(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return {Mix_LoadWAV_RW(source, SDL_TRUE), Mix_FreeChunk};
}

template <class Future>
bool isRunning(const Future& future) {
    return future.wait_for(0s) == std::future_status::timeout;
}

} // namespace

Mixer::Mixer(int channels) : pVoices(channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("No sound device: {}", SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
        const Error error("No sound device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    // Opening the decoder now keeps two threads from doing so at once later.
    Mix_Init(MIX_INIT_MP3);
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
        decoding =
            std::async(isLong(*clip) ? std::launch::async : std::launch::deferred, decode, clip->bytes);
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
