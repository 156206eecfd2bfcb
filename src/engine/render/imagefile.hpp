// The bytes of PNG and JPEG files, to and from bitmaps.
#pragma once

#include "engine/render/texture.hpp"

namespace daybook {

/// From the header alone. Nothing when the bytes are neither format, or claim a size that cannot be drawn.
std::optional<Size> imageSize(std::string_view bytes);
/// Nothing when the bytes are damaged.
std::optional<Bitmap> decodeImage(std::string_view bytes);
/// The same into a bitmap made beforehand. False when the bytes are damaged or of another size.
bool decodeImage(std::string_view bytes, Bitmap& bitmap);
enum class PngPacking {
    /// Compressed, quickly.
    Small,
    /// Not compressed: several times quicker to write and to read back, and as large as the pixels.
    Stored,
};

std::string encodePng(const Bitmap& bitmap, PngPacking packing = PngPacking::Small);

/// Transparent black. Throws for a size that cannot be drawn.
Bitmap blankBitmap(Size pixels);

} // namespace daybook
