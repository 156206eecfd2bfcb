/*
 * Feeds rows of pixels to libpng and gathers the file in a string in memory. `unfilteredPng` owns
 * the library's structs and the string, while `writeRows` does the writing, so that a jump on
 * failure ends in a plain false and the structs are still freed.
 */
#include "engine/render/pngrows.hpp"

#include <png.h>

#include <csetjmp>
#include <cstddef>

namespace daybook {

namespace {

/// The library reports a failure by a long jump back to here, so nothing here may have a destructor.
bool writeRows(png_structp writer, png_infop info, std::string& bytes, const std::uint8_t* pixels, int width,
               int height, int level) {
    if (setjmp(png_jmpbuf(writer)) != 0)
        return false;
    png_set_write_fn(
        writer, &bytes,
        [](png_structp self, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(self))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, level);
    png_write_info(writer, info);
    for (int y = 0; y < height; ++y)
        png_write_row(writer, pixels + 4 * static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
    png_write_end(writer, nullptr);
    return true;
}

} // namespace

std::optional<std::string> unfilteredPng(const std::uint8_t* pixels, int width, int height, int level) {
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    std::string bytes;
    // Stored rows keep their size, so room can be set aside at once: a row of two pixels counts 4
    // * 2 + 6 = 14 bytes, with 1024 more for the whole file.
    if (level == 0)
        bytes.reserve(static_cast<std::size_t>(height) * (4 * static_cast<std::size_t>(width) + 6) + 1024);
    const bool isWritten = info && writeRows(writer, info, bytes, pixels, width, height, level);
    // Runs after success and failure alike, and accepts the null pointers left when a struct could
    // not be made.
    png_destroy_write_struct(&writer, &info);
    if (!isWritten)
        return std::nullopt;
    return bytes;
}

} // namespace daybook
