/*
 * Reads PNG and JPEG bytes into RGBA bitmaps and writes bitmaps as PNG. imageSize finds the size
 * without decoding and turns away cut-off files; both forms of decodeImage pass through it before
 * a decoder runs. The decoders write straight into the caller's pixels, so each first compares the
 * file's size with the bitmap's. Damage to a file is reported by the return value, while
 * blankBitmap and encodePng throw.
 */
#include "engine/render/imagefile.hpp"

#include "engine/base/error.hpp"
#include "engine/render/pngrows.hpp"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <utility>

// After <cstdio>, which it needs but does not include.
#include <jpeglib.h>

namespace daybook {
namespace {

constexpr double kLongestSide = 8192;

bool isDrawable(Size size) {
    return size.width >= 1 && size.width <= kLongestSide && size.height >= 1 && size.height <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Bytes past the end are left out rather than read, so a short file gives a smaller number.
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | byte;
    return value;
}

/// A PNG file that was cut off lacks its closing chunk.
std::optional<Size> pngSize(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.rfind("IEND") == bytes.npos)
        return std::nullopt;
    // The size follows the signature of 8 bytes, then the first chunk's length and type of 4 bytes
    // each.
    return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// Skips from segment to segment up to the start of the frame. The decoder would fill a cut-off file with
/// grey.
std::optional<Size> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8") || bytes.rfind("\xff\xd9") == bytes.npos)
        return std::nullopt;
    // A segment's length counts itself but not its marker: one at 2 with length 16 leads to 20.
    // Even a length of 0 moves on by 2, so the loop ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const auto marker = bigEndian(bytes, at, 2);
        // These markers open a frame. After marker and length come a byte of precision, the height
        // and then the width.
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

bool decodePng(std::string_view bytes, Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    // The sizes must match before any pixel is written, as the decoder relies on the bitmap being
    // large enough.
    const bool isRead = std::cmp_equal(image.width, bitmap.width) &&
                        std::cmp_equal(image.height, bitmap.height) &&
                        png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
    // Needed when the sizes differ, since the call that would otherwise release the decoder's
    // memory is then skipped.
    png_image_free(&image);
    return isRead;
}

bool readRows(jpeg_decompress_struct& decoder, Bitmap& bitmap) {
    jpeg_read_header(&decoder, TRUE);
    // Must stand between these calls: reading the header sets a default colour space, and
    // decompression starts with the one found here.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    if (Size{decoder.output_width, decoder.output_height} != Size{bitmap.width, bitmap.height})
        return false;
    for (int y = 0; y < bitmap.height; ++y)
        if (JSAMPROW row = &bitmap.pixels[4 * y * bitmap.width]; jpeg_read_scanlines(&decoder, &row, 1) != 1)
            return false;
    return true;
}

/// The library leaves a damaged file by a long jump, so nothing here may have a destructor.
bool decodeJpeg(std::string_view bytes, Bitmap& bitmap) {
    std::jmp_buf onDamage;
    jpeg_error_mgr errors;
    // Creating the decoder keeps these two fields, so errors during creation already reach the
    // handler.
    jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors), .client_data = &onDamage};
    errors.output_message = [](j_common_ptr) {};
    // The library's own handler would end the program.
    errors.error_exit = [](j_common_ptr self) {
        std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1);
    };
    // Stays false when damage cuts readRows short. Being volatile, it can be relied on after the
    // jump.
    volatile bool isRead = false;
    if (setjmp(onDamage) == 0) {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        isRead = readRows(decoder, bitmap);
    }
    // Reached after success, refusal and jump alike, so the decoder is released each time.
    jpeg_destroy_decompress(&decoder);
    return isRead;
}

// Only chooses the parser; the full signature is checked there. Empty input goes to the PNG side
// and is refused.
bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff");
}

std::string encodeStoredPng(const Bitmap& bitmap) {
    auto bytes = unfilteredPng(bitmap.pixels.data(), bitmap.width, bitmap.height, 0);
    if (!bytes)
        throw Error("The picture cannot be encoded");
    return std::move(*bytes);
}

} // namespace

std::optional<Size> imageSize(std::string_view bytes) {
    const auto size = isJpeg(bytes) ? jpegSize(bytes) : pngSize(bytes);
    return size && isDrawable(*size) ? size : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view bytes) {
    const auto size = imageSize(bytes);
    // Checked before allocating, so a header that claims a huge size costs no memory.
    if (!size)
        return std::nullopt;
    Bitmap bitmap = blankBitmap(*size);
    if (!decodeImage(bytes, bitmap))
        return std::nullopt;
    return bitmap;
}

bool decodeImage(std::string_view bytes, Bitmap& bitmap) {
    // A false result may leave the bitmap partly overwritten, as JPEG rows are written one by one.
    return imageSize(bytes) && (isJpeg(bytes) ? decodeJpeg : decodePng)(bytes, bitmap);
}

std::string encodePng(const Bitmap& bitmap, PngPacking packing) {
    if (packing == PngPacking::Stored)
        return encodeStoredPng(bitmap);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size. Writing replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw Error("The picture cannot be encoded: {}", image.message);
    bytes.resize(size);
    return bytes;
}

Bitmap blankBitmap(Size pixels) {
    if (!isDrawable(pixels))
        throw Error("A picture of {} x {} pixels cannot be drawn", pixels.width, pixels.height);
    const auto width = static_cast<int>(std::lround(pixels.width));
    const auto height = static_cast<int>(std::lround(pixels.height));
    // At most 8192 * 8192 = 67108864 pixels, so the product fits an int.
    return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width * height))};
}

} // namespace daybook
