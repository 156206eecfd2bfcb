#include "engine/render/uploads.hpp"

#include "engine/base/log.hpp"

#include <GLES3/gl3.h>
#include <SDL_surface.h>

#include <algorithm>

namespace daybook {
namespace {

constexpr int kCellSize = 64;
// Filtering reaches this many pixels beyond what is painted.
constexpr int kFilterReach = 2;

struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

bool hasAlphaAllOver(const Bitmap& bitmap, PixelBox box, std::uint8_t alpha) {
    const int left = std::max(box.left, 0);
    const int count = std::min(box.right, bitmap.width) - left;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, bitmap.height); ++y) {
        const std::uint8_t* pixel = bitmap.pixels.data() + 4 * (y * bitmap.width + left);
        for (const std::uint8_t* end = pixel + 4 * count; pixel != end; pixel += 4)
            if (pixel[3] != alpha)
                return false;
    }
    return true;
}

bool hasClearBorder(const Bitmap& bitmap) {
    const int w = bitmap.width;
    const int h = bitmap.height;
    return hasAlphaAllOver(bitmap, {0, 0, w, 1}, 0) && hasAlphaAllOver(bitmap, {0, h - 1, w, h}, 0) &&
           hasAlphaAllOver(bitmap, {0, 0, 1, h}, 0) && hasAlphaAllOver(bitmap, {w - 1, 0, w, h}, 0);
}

/// Cuts the bitmap into cells, and joins the neighbours in a row that have anything in them.
std::vector<Bounds> paintedParts(const Bitmap& bitmap) {
    const double width = bitmap.width;
    const double height = bitmap.height;
    const int span = kCellSize + kFilterReach;
    std::vector<Bounds> parts;
    for (int y = 0; y < bitmap.height; y += kCellSize)
        for (int x = 0; x < bitmap.width; x += kCellSize) {
            if (hasAlphaAllOver(bitmap, {x - kFilterReach, y - kFilterReach, x + span, y + span}, 0))
                continue;
            const Bounds cell{x / width, y / height, std::min((x + kCellSize) / width, 1.0),
                              std::min((y + kCellSize) / height, 1.0)};
            if (!parts.empty() && parts.back().yMin == cell.yMin && parts.back().xMax == cell.xMin)
                parts.back().xMax = cell.xMax;
            else
                parts.push_back(cell);
        }
    return parts;
}

void premultiply(Bitmap& bitmap) {
    // The only format that SDL takes here. Red and blue are treated alike, so their order does not matter.
    constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
    const int pitch = 4 * bitmap.width;
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, kFormat, bitmap.pixels.data(), pitch, kFormat,
                         bitmap.pixels.data(), pitch);
}

Upload send(Bitmap bitmap) {
    Upload upload{.pixels = {bitmap.width, bitmap.height},
                  .isOpaque = hasAlphaAllOver(bitmap, {0, 0, bitmap.width, bitmap.height}, 0xff),
                  .hasClearBorder = hasClearBorder(bitmap),
                  .painted = paintedParts(bitmap)};
    if (!upload.isOpaque)
        premultiply(bitmap);
    glGenTextures(1, &upload.id);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    // With this filter the driver sets no memory aside for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return upload;
}

} // namespace

Upload& Uploads::of(const TexturePtr& texture) {
    if (const auto found = pUploads.find(texture); found != pUploads.end())
        return found->second;
    Upload& upload = pUploads[texture];
    pLog.guard([&] { upload = send(texture->decode()); });
    return upload;
}

void Uploads::addMipmaps(Upload& upload) {
    if (upload.hasMipmaps)
        return;
    upload.hasMipmaps = true;
    glBindTexture(GL_TEXTURE_2D, upload.id);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::freeUnused() {
    std::erase_if(pUploads, [](const auto& entry) {
        const bool isUnused = entry.first.expired();
        if (isUnused)
            glDeleteTextures(1, &entry.second.id);
        return isUnused;
    });
}

} // namespace daybook
