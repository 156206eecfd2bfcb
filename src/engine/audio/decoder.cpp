/*
 * Decodes a whole clip in one call: mpg123 gives 16-bit samples, SDL changes their rate if needed,
 * and mono is doubled to stereo last, so that it is resampled as a single channel. Where the
 * format or the conversion fails, the result is empty.
 */
#include "engine/audio/decoder.hpp"

#include <SDL_audio.h>
#include <mpg123.h>

#include <cmath>
#include <memory>

namespace daybook {
namespace {

constexpr std::size_t kSampleSize = sizeof(Samples::value_type);

/// All at once: SDL's streaming converter drops the last few hundredths of a second.
Samples resampled(Samples samples, int channels, int rate) {
    SDL_AudioCVT job;
    if (SDL_BuildAudioCVT(&job, AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, channels, kSampleRate) < 0)
        return {};
    // The length is that of the input, so it is taken before the buffer grows. SDL converts in
    // place and needs len_mult times the room. The pointer is set after resize, which may move the
    // samples.
    job.len = static_cast<int>(samples.size() * kSampleSize);
    samples.resize(samples.size() * job.len_mult);
    job.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&job) != 0)
        return {};
    return {samples.begin(), samples.begin() + job.len_cvt / kSampleSize};
}

// Two samples a, b become a, a, b, b.
Samples onBothSides(const Samples& mono) {
    Samples stereo(mono.size() * kStereo);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = mono[i / kStereo];
    return stereo;
}

} // namespace

Samples decodeMp3(const Clip& clip) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    constexpr long kAnyRate = 0;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder.get());
    mpg123_format2(decoder.get(), kAnyRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(clip.bytes.data()), clip.bytes.size());
    long rate = 0;
    int channels = 0;
    if (mpg123_getformat(decoder.get(), &rate, &channels, nullptr) != MPG123_OK)
        return {};

    // The clip's measured duration sets the room: one second of stereo at 44100 is 88200 samples.
    // Decoding stops when that is full, and the resize below cuts it to what really came.
    Samples samples(channels * std::lround(seconds(clip.duration) * rate));
    std::size_t size = 0;
    mpg123_read(decoder.get(), samples.data(), samples.size() * kSampleSize, &size);
    samples.resize(size / kSampleSize);
    if (rate != kSampleRate)
        samples = resampled(std::move(samples), channels, static_cast<int>(rate));
    return channels == kStereo ? samples : onBothSides(samples);
}

} // namespace daybook
