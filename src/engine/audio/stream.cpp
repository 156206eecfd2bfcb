/*
 * Decodes a clip from memory piece by piece. mpg123 reads the bytes through an SDL_RWops, and an
 * SDL_AudioStream turns its output into stereo at the device's rate. read calls decodeMore until
 * enough is converted, and decodeMore goes back to the start while loops remain. The count in
 * unread covers real sound alone, which keeps the silence added at the end from being handed out.
 */
#include "engine/audio/stream.hpp"

#include "engine/base/error.hpp"

#include <SDL_audio.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace daybook {
namespace {

// Converts to a whole number of samples from each usual rate, so that no seam is heard between two pieces.
using Piece = std::array<std::int16_t, 1920>;

// The freeing function is part of the type, so a Held needs no deleter passed to it.
template <class T, auto kFree>
struct Freeing {
    void operator()(T* object) const { kFree(object); }
};
template <class T, auto kFree>
using Held = std::unique_ptr<T, Freeing<T, kFree>>;

// Items of one byte make the result a count of bytes, and 0 tells mpg123 that the data has ended.
mpg123_ssize_t readFrom(void* source, void* bytes, std::size_t count) {
    return static_cast<mpg123_ssize_t>(SDL_RWread(static_cast<SDL_RWops*>(source), bytes, 1, count));
}

off_t seekIn(void* source, off_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence);
}

} // namespace

// The order of the members matters, as they are destroyed from last to first: the decoder goes
// before the source it reads, and the source before the clip that holds the bytes.
struct Stream::State {
    std::shared_ptr<const Clip> clip;
    // The repeats still to come. A negative number is not counted down.
    int loops;
    Held<SDL_RWops, SDL_RWclose> source;
    Held<mpg123_handle, mpg123_delete> decoder;
    Held<SDL_AudioStream, SDL_FreeAudioStream> converter;
    /// The device's bytes to one of the clip's.
    double growth = 1;
    /// The device's bytes that are decoded and not yet read.
    double unread = 0;
    bool isDecoded = false;
};

// The state keeps its own share of the clip, because the source points straight into its bytes.
// Whichever step fails, the converter stays empty, so one test below covers them all.
Stream::Stream(std::shared_ptr<const Clip> clip, int loops) : pState(new State{clip, loops}) {
    auto& source = pState->source;
    auto& decoder = pState->decoder;
    source.reset(SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size())));
    decoder.reset(mpg123_new(nullptr, nullptr));

    long rate = 0;
    int channels = 0;
    if (source && decoder) {
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        mpg123_format_none(decoder.get());
        mpg123_format2(decoder.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_replace_reader_handle(decoder.get(), readFrom, seekIn, nullptr);
        if (mpg123_open_handle(decoder.get(), source.get()) == MPG123_OK &&
            mpg123_getformat(decoder.get(), &rate, &channels, nullptr) == MPG123_OK)
            pState->converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
                                                       static_cast<int>(rate), AUDIO_S16SYS, kStereo,
                                                       kSampleRate));
    }
    if (!pState->converter)
        throw Error("Sound cannot be decoded: {}", clip->file);
    // Both sides use 16-bit samples, so rate and channels decide: mono at 22050 grows 4 times.
    pState->growth = 1.0 * kSampleRate * kStereo / static_cast<double>(rate * channels);
}

Stream::~Stream() = default;

std::size_t Stream::read(std::span<std::int16_t> samples) {
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!pState->isDecoded && SDL_AudioStreamAvailable(pState->converter.get()) < wanted)
        decodeMore();
    constexpr int kPairSize = kStereo * sizeof samples[0];
    // Growth can be a fraction, so the count is rounded to whole pairs of left and right: 1023.7
    // bytes become 1024.
    const int left = static_cast<int>(std::lround(pState->unread / kPairSize)) * kPairSize;
    // Asking for no more than is left cuts off the added silence. SDL gives -1 on failure, which
    // counts as nothing read.
    const int size =
        std::max(SDL_AudioStreamGet(pState->converter.get(), samples.data(), std::min(wanted, left)), 0);
    pState->unread -= size;
    return size / sizeof samples[0];
}

// With 2 loops this succeeds twice and then refuses. A failed seek also ends the sound.
bool Stream::rewind() {
    if (pState->loops == 0)
        return false;
    if (pState->loops > 0)
        --pState->loops;
    return mpg123_seek(pState->decoder.get(), 0, SEEK_SET) == 0;
}

void Stream::decodeMore() {
    Piece samples{};
    const auto decode = [&] {
        std::size_t size = 0;
        mpg123_read(pState->decoder.get(), samples.data(), sizeof samples, &size);
        return static_cast<int>(size);
    };
    int size = decode();
    // One retry and no loop, so a clip that gives no samples ends even when it should repeat
    // forever.
    if (size == 0 && rewind())
        size = decode();
    pState->unread += size * pState->growth;
    // The converter holds back the last few hundredths of a second. A piece of silence pushes them out.
    const bool isTaken =
        SDL_AudioStreamPut(pState->converter.get(), samples.data(), size ? size : sizeof samples) == 0;
    // Also ends the stream when the converter refuses data. Otherwise read would go on waiting for
    // samples that do not come.
    pState->isDecoded = size == 0 || !isTaken;
    if (pState->isDecoded)
        SDL_AudioStreamFlush(pState->converter.get());
}

} // namespace daybook
