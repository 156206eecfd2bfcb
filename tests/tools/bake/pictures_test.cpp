/*
 * Bakes small drawings in flat colours and checks single pixels or counts them, so that each
 * expected number is an area that can be worked out by hand. Unless a box or size is given, an
 * export covers the 40 by 20 view box that `draw` sets, at one pixel per unit. `Picture` brings
 * PNG and JPEG files to one pixel format first, which lets whole pixels be compared as numbers.
 */
#include "bakery.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace daybook {
namespace {

// Alpha is the top byte, followed by red, green and blue. Comparing the full number thus checks
// opacity along with colour.
constexpr uint32_t kClear = 0, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;
constexpr uint32_t kBlack = 0xff000000, kWhite = 0xffffffff;

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            throw std::runtime_error(SDL_GetError());
        pSurface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }

    std::pair<int, int> size() const { return {pSurface->w, pSurface->h}; }
    // Steps by the width instead of the pitch, which works because rows of four-byte pixels need
    // no padding. The coordinates are not checked against the size.
    uint32_t at(int x, int y) const { return static_cast<uint32_t*>(pSurface->pixels)[y * pSurface->w + x]; }

    int count(uint32_t color) const {
        const auto* pixels = static_cast<uint32_t*>(pSurface->pixels);
        return int(std::count(pixels, pixels + pSurface->w * pSurface->h, color));
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pSurface{nullptr, SDL_FreeSurface};
};

using Pictures = Bakery;

TEST_F(Pictures, AnExportIsDrawnAloneThroughItsBoxWithWhatItInherits) {
    draw("game/room.svg", R"svg(
        <rect data-export="wall.jpg" width="20" height="20"/>
        <g fill="#f00" transform="translate(20 0)">
          <rect data-export="icons/pot.png" data-box="10 0 20 10" data-size="40 20" width="10" height="10"/>
          <rect data-export="glass.png" width="10" height="10" opacity=".2"/>
          <rect data-export="mask.png" data-mask="" width="10" height="10"/>
        </g>)svg");
    write("whole.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" fill="#00f"
                               data-export="whole.png"><rect width="4" height="4"/></svg>)");
    ASSERT_TRUE(bakes());

    const Picture pot(baked("game/icons/pot.png"));
    EXPECT_EQ(pot.size(), std::pair(40, 20));
    // The box is measured in the drawing's own units, not the group's. It spans 10 to 30 across
    // and is drawn 40 pixels wide, so at double size; the group's shift puts the pot at 20, which
    // lands on pixel (20 - 10) * 2 = 20.
    EXPECT_EQ(pot.at(19, 10), kClear);
    EXPECT_EQ(pot.at(20, 10), kRed);
    // An opacity of .2 gives an alpha of 0.2 * 255 = 51, or 0x33, while the red itself stays at
    // full strength.
    EXPECT_EQ(Picture(baked("game/glass.png")).at(25, 5), 0x33ff0000U);
    // The mask is white where the 10 by 10 square lies and black on the rest of the 40 by 20
    // picture: 800 - 100 = 700.
    EXPECT_EQ(Picture(baked("game/mask.png")).count(kWhite), 100);
    EXPECT_EQ(Picture(baked("game/mask.png")).count(kBlack), 700);
    EXPECT_TRUE(read(baked("game/wall.jpg")).starts_with("\xff\xd8"));
    // JPEG has no transparency, so the empty ground to the right of the 20 wide wall comes out
    // white.
    EXPECT_EQ(Picture(baked("game/wall.jpg")).at(35, 10), kWhite);
    EXPECT_EQ(Picture(baked("whole.png")).count(kBlue), 16);
}

TEST_F(Pictures, SharedDrawingsBringTheirOwnDefinitionsThoughTheNamesClash) {
    // Three files reuse the names `toy`, `paint` and `skin` for different things. If one file's
    // definitions leaked into another, areas would change colour and the counts below would be
    // off.
    draw("art/deep.svg", R"(<style>.skin { fill: #00f }</style>
                            <rect id="toy" class="skin" x="20" width="10" height="20"/>)");
    draw("art/toys.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <clipPath id="top"><rect width="40" height="10"/></clipPath>
        <g id="toy" clip-path="url(#top)">
          <rect x="10" width="10" height="20" style="fill: url('#paint')"/><use xlink:href="art/deep.svg#toy"/>
        </g>)svg");
    draw("game/box.svg", R"svg(
        <style>.skin { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <g data-export="box.png"><rect class="skin" width="10" height="20"/><use href="art/toys.svg#toy"/></g>)svg");
    ASSERT_TRUE(bakes());

    const Picture box(baked("game/box.png"));
    // Red is the box's own 10 by 20 rectangle. Green and blue are as large, but the clip path that
    // came along with the toy cuts both to a height of 10, which leaves 100 pixels each.
    EXPECT_EQ(box.count(kRed), 200);
    EXPECT_EQ(box.count(kGreen), 100);
    EXPECT_EQ(box.count(kBlue), 100);
}

TEST_F(Pictures, ASheetListsItsFramesInOrder) {
    // The three rectangles lie on top of each other; as children of a sheet they become separate
    // frames instead of covering one another.
    draw("bird.svg", R"(<g data-export="bird.png" data-sheet="bird.json" data-box="0 0 8 6">
        <rect width="8" height="6" fill="#f00"/><rect width="8" height="6" fill="#0f0"/>
        <rect width="8" height="6" fill="#00f"/></g>)");
    ASSERT_TRUE(bakes());

    const Picture sheet(baked("bird.png"));
    const auto layout = nlohmann::json::parse(read(baked("bird.json")));
    std::vector<uint32_t> colors;
    for (const auto& frame : layout["frames"]) {
        const int x = frame["x"], y = frame["y"], width = frame["width"], height = frame["height"];
        colors.push_back(sheet.at(x, y));
        EXPECT_EQ(sheet.at(x + width - 1, y + height - 1), colors.back());
        // The pixel just right of a frame must be empty, so frames may not touch their neighbours
        // on that side.
        EXPECT_EQ(sheet.at(x + width, y), kClear);
    }
    EXPECT_THAT(colors, testing::ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(Pictures, TextIsSetInAndikaUnlessItNamesAnotherFont) {
    draw("text.svg", R"(<g font-size="20"><text data-export="usual.png" y="16">4a</text>
        <text data-export="andika.png" y="16" font-family="Andika">4a</text>
        <text data-export="digital.png" y="16" font-family="DSEG7 Classic">4a</text></g>)");
    ASSERT_TRUE(bakes());
    // Two empty pictures would also be equal, so first make sure that something was drawn.
    EXPECT_GT(Picture(baked("usual.png")).count(kBlack), 10);
    EXPECT_EQ(read(baked("usual.png")), read(baked("andika.png")));
    EXPECT_NE(read(baked("usual.png")), read(baked("digital.png")));
}

TEST_F(Pictures, APreviewShowsSharedDrawingsWholeEvenBeyondTheUsualBox) {
    draw("art/toys.svg", R"svg(<defs><rect id="brick" width="10" height="10" fill="#f00"/>
        <g id="kite" transform="translate(0 -300)"><rect width="20" height="10" fill="#00f"/></g></defs>)svg");
    // A successful preview prints nothing. Its output path counts from the test's folder, not from
    // `data`.
    ASSERT_EQ(run("preview content/art/toys.svg sheet.png"), "");
    // 10 * 10 and 20 * 10 pixels: both drawings appear uncut and at their own size, although the
    // kite sits 300 units above the view box.
    EXPECT_EQ(Picture(pRoot / "sheet.png").count(kRed), 100);
    EXPECT_EQ(Picture(pRoot / "sheet.png").count(kBlue), 200);
}

} // namespace
} // namespace daybook
