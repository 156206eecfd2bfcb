#include "engine/system/pictures.hpp"

#include <emscripten.h>

#include <cstdint>

namespace daybook {
namespace {

EM_JS(bool, pageTakePicture, (const char* path, int width, int height, std::uint8_t* pixels), {
    const picture = Module.daybookPage && Module.daybookPage.takePicture(UTF8ToString(path), width, height);
    if (!picture)
        return false;
    HEAPU8.set(picture, pixels);
    return true;
});

} // namespace

bool takeDecodedPicture(const std::string& path, Bitmap& bitmap) {
    return !path.empty() && std::ssize(bitmap.pixels) == 4L * bitmap.width * bitmap.height &&
           pageTakePicture(path.c_str(), bitmap.width, bitmap.height, bitmap.pixels.data());
}

} // namespace daybook
