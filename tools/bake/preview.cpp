/*
 * Draws the pictures of one SVG source as labelled tiles on a white sheet. Tiles come from the
 * exports or, failing those, from elements with an id, and are shrunk before rendering if they are
 * large. A first pass places them in rows and collects labels and backgrounds as markup; these are
 * rendered first, and the tiles are laid over them.
 */
#include "preview.hpp"

#include "pictures.hpp"

#include <algorithm>
#include <cmath>

namespace daybook::bake {
namespace {

// Also the height of one rendered band.
constexpr int kSheetWidth = 2000;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 24;
// An estimate of the room a letter takes at the label's font size; it decides how far apart tiles
// with long labels stand.
constexpr int kLetterWidth = 9;
// Lets two of the largest tiles share a row: 12 + 2 * (980 + 12) = 1996, within the sheet's 2000.
constexpr double kLargestTile = 980;
constexpr Box kSharedBox{-100, -100, 200, 200};

struct Tile {
    std::string label;
    Image image;
    int x = 0;
    int y = 0;
};

Drawing shrunk(Drawing drawing) {
    // Never enlarges. A drawing of 1960 by 490 gets a scale of 0.5 and becomes 980 by 245;
    // rounding up keeps a very thin one from shrinking to nothing.
    const double scale = std::min(1.0, kLargestTile / std::max(drawing.width, drawing.height));
    drawing.width = int(std::ceil(drawing.width * scale));
    drawing.height = int(std::ceil(drawing.height * scale));
    return drawing;
}

// The usual box, widened for a drawing that spills over it.
Box boxAround(const std::string& markup) {
    const Box ink = inkBounds(markup);
    if (ink.width <= 0)
        return kSharedBox;
    // Takes the outermost edges of both boxes. Ink from x = -130 to 20 gives a left edge of -130
    // and a right edge of 100, so a width of 230.
    const double left = std::min(ink.x, kSharedBox.x);
    const double top = std::min(ink.y, kSharedBox.y);
    return {left, top, std::max(ink.x + ink.width, kSharedBox.x + kSharedBox.width) - left,
            std::max(ink.y + ink.height, kSharedBox.y + kSharedBox.height) - top};
}

// Collects drawings from the outside in: an element with an id is taken whole and not searched
// further, while one without is searched for named elements inside.
void addShared(const Content& content, const fs::path& source, const Element& parent,
               std::vector<Export>& to) {
    for (const Element* element : parent.elements()) {
        const std::string& kind = element->name;
        const auto id = element->attribute("id");
        // These paint nothing by themselves; other elements refer to them.
        if (kind.ends_with("Gradient") || kind == "clipPath" || kind == "mask" || kind == "pattern" ||
            kind == "filter")
            continue;
        if (id) {
            const std::string markup = borrow(content, source.string() + "#" + *id);
            to.push_back({.name = *id, .frames = {framed(markup, boxAround(markup))}});
        } else {
            addShared(content, source, *element, to);
        }
    }
}

std::vector<Tile> tilesOf(const Content& content, const fs::path& source) {
    std::vector<Export> exports = exportsOf(content, source);
    if (exports.empty())
        addShared(content, source, content.document(source).root, exports);
    std::vector<Tile> tiles;
    // The label gives the full size of the frame, though its tile may be shrunk.
    for (const Export& picture : exports)
        for (const Drawing& frame : picture.frames)
            tiles.push_back({fmt::format("{} {}x{}", picture.name, frame.width, frame.height),
                             picture.image(shrunk(frame))});
    return tiles;
}

} // namespace

Image preview(const Content& content, const fs::path& source) {
    std::vector<Tile> tiles = tilesOf(content, source);
    if (tiles.empty())
        throw Error("{} has neither exports nor drawings with an id", source.string());

    std::string backdrop;
    int x = kMargin, y = kMargin, width = 0, height = 0;
    for (Tile& tile : tiles) {
        const int room = std::max(tile.image.width, int(tile.label.size()) * kLetterWidth) + kMargin;
        // Starts a new row when the tile or its label would cross the right edge. The height so
        // far already includes the margin below the lowest tile, so it serves as the top of the
        // next row.
        if (x + room > kSheetWidth) {
            x = kMargin;
            y = height;
        }
        tile.x = x;
        tile.y = y + kLabelHeight;
        // The label's baseline lies 6 above the tile, within the strip of kLabelHeight left free
        // for it. The grey rectangle shows how far a partly clear picture reaches.
        backdrop += fmt::format(R"(<text x="{0}" y="{1}" dy="-6" font-size="16">{2}</text>)"
                                R"(<rect x="{0}" y="{1}" width="{3}" height="{4}" fill="#dde3e8"/>)",
                                tile.x, tile.y, escapeXml(tile.label), tile.image.width, tile.image.height);
        x += room;
        width = std::max(width, x);
        height = std::max(height, tile.y + tile.image.height + kMargin);
    }

    // Rendered band by band, as a sheet may be taller than any one picture is allowed to be.
    Image sheet(width, height);
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), 0xffffffff);
    // A sheet 4500 high is drawn in bands of 2000, 2000 and 500, each cutting its own slice out of
    // the same backdrop.
    for (int top = 0; top < height; top += kSheetWidth) {
        const Box band{0, double(top), double(width), double(std::min(kSheetWidth, height - top))};
        sheet.draw(render(framed(backdrop, band)), 0, top);
    }
    for (const Tile& tile : tiles)
        sheet.draw(tile.image, tile.x, tile.y);
    return sheet;
}

} // namespace daybook::bake
