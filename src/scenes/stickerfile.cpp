/*
 * Reads the album's XML file and deals its stickers out to pages, five to a page, in the reverse
 * of the file's order. The file is read anew on each call; nothing is cached.
 */
#include "scenes/stickerfile.hpp"

#include "core/app.hpp"
#include "core/libs/xmlparser.hpp"

namespace daybook {
namespace {

constexpr std::size_t kStickersPerPage = 5;

XmlNode loadStickers(Engine& engine) {
    return loadElement(engine, kAlbumFolder + "stickers.xml", "stickers");
}

AlbumPicture pictureOf(const XmlNode& item, Vec2 position = {}) {
    return {.id = item.attribute("id", ""),
            .file = kAlbumFolder + item.text(),
            .size = {item.requireNumber("width"), item.requireNumber("height")},
            .position = position};
}

// The file lists stickers and bases from the back of the album to its front.
std::vector<AlbumPicture> picturesIn(const XmlNode& list) {
    const std::vector<XmlNode> items = list.children("item");
    std::vector<AlbumPicture> pictures;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Vec2 onCanvas{item->requireNumber("left"), item->requireNumber("top")};
        // The file measures from the canvas's corner. On a canvas centred at (500, 300), an item
        // at (520, 250) gets (20, -50).
        pictures.push_back(pictureOf(*item, onCanvas - kDesignCanvas.center()));
    }
    return pictures;
}

} // namespace

std::vector<AlbumPage> readStickerFile(Engine& engine) {
    const XmlNode root = loadStickers(engine);
    const std::vector<AlbumPicture> bases = picturesIn(root.child("bases"));
    std::vector<AlbumPage> pages;
    for (const AlbumPicture& sticker : picturesIn(root)) {
        // Twelve stickers make pages of 5, 5 and 2 and need three bases. A file without stickers
        // gives no pages, and spare bases are left unused.
        if (pages.empty() || pages.back().stickers.size() == kStickersPerPage) {
            if (pages.size() == bases.size())
                throw Error("{} has no base for page {}", root.describe(), pages.size() + 1);
            // Before the push, the number of pages is also the index of the new page's base.
            pages.push_back({.base = bases[pages.size()]});
        }
        pages.back().stickers.push_back(sticker);
    }
    return pages;
}

std::optional<AlbumPicture> findSticker(Engine& engine, const std::string& id) {
    // Goes through the file from its top, unlike picturesIn(), which matters when an id occurs
    // twice.
    for (const XmlNode& item : loadStickers(engine).children("item"))
        if (item.attribute("id") == id)
            return pictureOf(item);
    return std::nullopt;
}

} // namespace daybook
