// Pictures that the platform has decoded before the app asks for them.
#pragma once

#include "engine/render/texture.hpp"
#include "engine/system/files.hpp"

namespace daybook {

/// Fills the bitmap, of the picture's own size, with the pixels of that picture file of the content where the
/// platform has them decoded already, as the file holds them, and says whether it did; each is taken once.
/// In a browser the page decodes the first screen's pictures on threads of its own while the program starts;
/// a desktop has none.
bool takeDecodedPicture(const File& file, Bitmap& bitmap);

} // namespace daybook
