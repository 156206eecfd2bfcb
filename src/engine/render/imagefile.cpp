#include "engine/render/imagefile.hpp"

#include "engine/base/error.hpp"

#include <SDL_image.h>

#include <cmath>

namespace daybook {
namespace {

constexpr double kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isDrawable(Size size) {
    return size.width >= 1 && size.width <= kLongestSide && size.height >= 1 && size.height <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | byte;
    return value;
}

/// A PNG file that was cut off lacks its closing chunk.
std::optional<Size> pngSize(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.rfind("IEND") == bytes.npos)
        return std::nullopt;
    return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// Skips from segment to segment up to the start of the frame. The decoder would fill a cut-off file with
/// grey.
std::optional<Size> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8") || bytes.rfind("\xff\xd9") == bytes.npos)
        return std::nullopt;
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const auto marker = bigEndian(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

/// A view of the bitmap's own pixels.
Surface surfaceOver(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// A stream that can only be written, at the end of `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

} // namespace

std::optional<Size> imageSize(std::string_view bytes) {
    const auto size = bytes.starts_with("\xff") ? jpegSize(bytes) : pngSize(bytes);
    return size && isDrawable(*size) ? size : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view bytes) {
    if (!imageSize(bytes))
        return std::nullopt;
    const Surface decoded{
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
        SDL_FreeSurface};
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap = blankBitmap({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    if (IMG_SavePNG_RW(surfaceOver(bitmap).get(), &stream, SDL_FALSE) != 0)
        throw Error("The picture cannot be encoded: {}", IMG_GetError());
    return bytes;
}

Bitmap blankBitmap(Size pixels) {
    if (!isDrawable(pixels))
        throw Error("A picture of {} x {} pixels cannot be drawn", pixels.width, pixels.height);
    const auto width = static_cast<int>(std::lround(pixels.width));
    const auto height = static_cast<int>(std::lround(pixels.height));
    return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width * height))};
}

} // namespace daybook
