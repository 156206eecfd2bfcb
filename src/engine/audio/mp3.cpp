/*
 * Measures an MP3 by walking from frame header to frame header and adding up their samples. A
 * leading ID3 tag is skipped, and the first frame sets the rate and tells how many samples are not
 * played. The walk ends at the first bytes that are not a whole Layer 3 frame.
 */
#include "engine/audio/mp3.hpp"

#include <algorithm>
#include <array>

namespace daybook {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kId3HeaderSize = 10;
// The header's four-bit field picks the entry. firstFrame refuses the zeros.
constexpr std::array kMpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array kMpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array kMpeg1Rates{44100, 48000, 32000, 0};
/// By the header's version field: MPEG 2.5, reserved, MPEG 2, MPEG 1.
constexpr std::array kRateDivisors{4, 0, 2, 1};

struct Frame {
    std::string_view bytes;
    int samples;
    int rate;
    std::size_t sideInfoSize;
};

// ID3 sizes use 7 bits per byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257.
unsigned bigEndian(std::string_view bytes, int bitsPerByte = 8) {
    unsigned value = 0;
    for (const unsigned char byte : bytes)
        value = value << bitsPerByte | byte;
    return value;
}

std::string_view withoutId3Tag(std::string_view bytes) {
    if (bytes.size() < kId3HeaderSize || !bytes.starts_with("ID3"))
        return bytes;
    // A tag may claim more than the file holds. The limit keeps substr from throwing and leaves
    // nothing.
    return bytes.substr(std::min(bytes.size(), kId3HeaderSize + bigEndian(bytes.substr(6, 4), 7)));
}

std::optional<Frame> firstFrame(std::string_view bytes) {
    // With fewer than four bytes left the value is too small to pass the sync test below, which
    // ends the walk at the end of the file.
    const unsigned header = bigEndian(bytes.substr(0, kHeaderSize));
    const bool isLayer3 = header >> 21 == 0x7ff && (header >> 17 & 3) == 1;
    const int divisor = kRateDivisors[header >> 19 & 3];
    const bool isMpeg1 = divisor == 1;
    const int kilobits = (isMpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits)[header >> 12 & 15];
    const int fullRate = kMpeg1Rates[header >> 10 & 3];
    if (!isLayer3 || divisor == 0 || kilobits == 0 || fullRate == 0)
        return std::nullopt;

    const int rate = fullRate / divisor;
    const int samples = isMpeg1 ? 1152 : 576;
    // MPEG 1 at 128 kilobits and 44100 gives 144 * 128000 / 44100 = 417 bytes, or 418 with the
    // padding bit. The header is included, so this is also the step to the next frame.
    const std::size_t size = samples / 8 * kilobits * 1000 / rate + (header >> 9 & 1);
    if (size > bytes.size())
        return std::nullopt;
    const bool isMono = (header >> 6 & 3) == 3;
    return Frame{bytes.substr(0, size), samples, rate, isMpeg1 ? (isMono ? 17u : 32u) : (isMono ? 9u : 17u)};
}

/// An encoder may open the file with a frame of facts in place of sound, among them how much silence it added
/// at each end. Decoders play neither.
int unplayedSamples(const Frame& first) {
    constexpr std::size_t kSilenceOffset = 141;
    constexpr std::size_t kSilenceSize = 3;
    // This stays inside the frame: the smallest, 24 bytes at 8 kilobits and 24000, is longer than
    // 4 + 17.
    const std::string_view facts = first.bytes.substr(kHeaderSize + first.sideInfoSize);
    if (!facts.starts_with("Xing") && !facts.starts_with("Info"))
        return 0;
    if (facts.size() < kSilenceOffset + kSilenceSize)
        return first.samples;
    // Two 12-bit counts share three bytes: 0x240480 holds 576 and 1152. With a first frame of 1152
    // samples, 2880 go unplayed.
    const int silence = static_cast<int>(bigEndian(facts.substr(kSilenceOffset, kSilenceSize)));
    return first.samples + (silence >> 12) + (silence & 0xfff);
}

} // namespace

std::optional<Duration> mp3Duration(std::string_view bytes) {
    bytes = withoutId3Tag(bytes);
    const auto first = firstFrame(bytes);
    if (!first)
        return std::nullopt;

    // The sum starts below zero because the loop counts the first frame too.
    double samples = -unplayedSamples(*first);
    for (auto frame = first; frame; frame = firstFrame(bytes)) {
        samples += frame->samples;
        bytes.remove_prefix(frame->bytes.size());
    }
    if (samples <= 0)
        return std::nullopt;
    return Duration(samples * 1000 / first->rate);
}

} // namespace daybook
