// The bytes of PNG and JPEG files, to and from bitmaps.
#pragma once

#include "engine/render/texture.hpp"

namespace daybook {

/// From the header alone. Nothing when the bytes are neither format, or claim a size that cannot be drawn.
std::optional<Size> imageSize(std::string_view bytes);
/// Nothing when the bytes are damaged.
std::optional<Bitmap> decodeImage(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);

/// Transparent black. Throws for a size that cannot be drawn.
Bitmap blankBitmap(Size pixels);

} // namespace daybook
