#include "engine/system/pictures.hpp"

#include <emscripten.h>

#include <cstdint>

namespace daybook {
namespace {

// By the file's path within the content, as the packs name it.
EM_JS(bool, pageTakePicture, (const char* path, int width, int height, std::uint8_t* pixels), {
    const picture = Module.daybookPage && Module.daybookPage.takePicture(UTF8ToString(path), width, height);
    if (!picture)
        return false;
    HEAPU8.set(picture, pixels);
    return true;
});

} // namespace

bool takeDecodedPicture(const File& file, Bitmap& bitmap) {
    return file.directory == Directory::Resource &&
           std::ssize(bitmap.pixels) == 4L * bitmap.width * bitmap.height &&
           pageTakePicture(file.name.c_str(), bitmap.width, bitmap.height, bitmap.pixels.data());
}

} // namespace daybook
