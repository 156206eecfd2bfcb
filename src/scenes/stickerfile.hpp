// The album's table of contents: which stickers there are, and where on which page each belongs.
#pragma once

#include "engine/math/vec2.hpp"

#include <optional>
#include <string>
#include <vector>

namespace daybook {

class Engine;

inline const std::string kAlbumFolder = "resource/album/";

/// A sticker, or the background of a page.
struct AlbumPicture {
    std::string id;
    /// From the resource directory.
    std::string file;
    Size size;
    /// Of its centre, from the centre of the design canvas.
    Vec2 position;
};

struct AlbumPage {
    AlbumPicture base;
    std::vector<AlbumPicture> stickers;
};

/// The pages, first to last. Throws an Error when the file is missing or damaged, or a page has no base.
std::vector<AlbumPage> readStickerFile(Engine& engine);
/// The first sticker of that id in the file, without its position. Throws when the file is missing or
/// damaged.
std::optional<AlbumPicture> findSticker(Engine& engine, const std::string& id);

} // namespace daybook
