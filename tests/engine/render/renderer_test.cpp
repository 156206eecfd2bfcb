/*
 * Draws small scenes and compares the pixels read back with colours, areas or whole pictures
 * worked out beforehand. The usual path is to build up the stage, call draw(), which replaces the
 * fixture's screen bitmap, and then read that through at() or redArea(). Other tests look at the
 * renderer's upkeep instead: they count GL names or decodings, or compare captures and saved
 * files. Those that provoke errors take them from the log, as the fixture fails on leftovers.
 */
#include "engine/display/text.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/surface.hpp"

#include <GLES3/gl3.h>

#include <thread>

namespace daybook {
namespace {

using namespace testing;

/// How many of the first names of those kinds the current context holds, such as programs or textures.
template <typename... IsName>
int namesHeld(IsName... isName) {
    // The names are found by trial up to 511, so larger ones go uncounted. The queries answer for
    // the current context, which the caller must have set.
    int count = 0;
    for (GLuint name = 1; name < 512; ++name)
        count += (0 + ... + static_cast<int>(isName(name)));
    return count;
}

class Drawing : public Pixels {
protected:
    /// How many pixels of pure red the screen's red adds up to.
    double redArea() const {
        // An edge pixel counts by its share, so a half-covered one adds 0.5. White would count as
        // well, so this suits red on black.
        double sum = 0;
        for (std::size_t red = 0; red < screen.pixels.size(); red += 4)
            sum += screen.pixels[red] / 255.0;
        return sum;
    }

    int partlyRedPixels() const {
        int count = 0;
        // The margins leave out pixels that are full or empty but for rounding, so what remains is
        // smoothed edge.
        for (std::size_t red = 0; red < screen.pixels.size(); red += 4)
            count += screen.pixels[red] > 20 && screen.pixels[red] < 235;
        return count;
    }

    /// Red, green in the top row; blue, white in the bottom one.
    TexturePtr quarters() {
        return paint({40, 40}, [](int x, int y) {
            return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        });
    }
};

TEST_F(Drawing, LetterboxesTheContentAndKeepsImagesUpright) {
    // Content twice as wide as high fits the 100 by 100 screen at half size, filling rows 25 to 74
    // and leaving black bars above and below. The image is larger than the content, so it would
    // spill into the bars if it were not cut off.
    engine.setContentSize({200, 100});
    stage.addAt<Image>({100, 50}, quarters(), Size{400, 400});
    draw();
    EXPECT_THAT((std::array{at(5, 25), at(95, 25), at(5, 74), at(95, 74)}),
                ElementsAre(Shows(kRed), Shows(kGreen), Shows(kBlue), Shows(kWhite)));
    EXPECT_THAT((std::array{at(5, 24), at(95, 75)}), Each(Shows(kBlack)));
}

TEST_F(Drawing, BlendsInEachModeAndHandsAlphaDown) {
    // The backdrop is 0.4 and the source (1, 0.4, 0) at half strength. For green, Normal gives 0.2
    // + 0.2 = 0.4, Add 0.4 + 0.2 = 0.6, Multiply the mean of 0.4 and 0.16, which is 0.28, and
    // Screen 0.2 + 0.4 * 0.8 = 0.52.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Normal, {0.7, 0.4, 0.2}},
                                                 {BlendMode::Add, {0.9, 0.6, 0.4}},
                                                 {BlendMode::Multiply, {0.4, 0.28, 0.2}},
                                                 {BlendMode::Screen, {0.7, 0.52, 0.4}}};
    cover({0.4, 0.4, 0.4});
    const auto group = stage.add<Group>();
    // Mode and alpha are set on the group alone, so the rectangle must take both from its parent.
    group->insert(*cover({1, 0.4, 0}));
    group->alpha = 0.5;
    for (const auto& [mode, expected] : cases) {
        group->blend = mode;
        draw();
        EXPECT_THAT(at(50, 50), Shows(expected)) << static_cast<int>(mode);
    }
}

TEST_F(Drawing, TransparentPixelsLendNoColourToTheirNeighbours) {
    cover(kWhite);
    stage.addAt<Image>({50, 50}, paint({2, 1}, [](int x, int) { return x ? kTransparent : kWhite; }),
                       Size{80, 80});
    draw();
    // The centre lies halfway between the white and the clear texel. Were a clear texel's black
    // mixed in, it would come out at 0.75.
    EXPECT_THAT(at(50, 50), Shows(kWhite));
}

TEST_F(Drawing, ALargeImageLooksTheSameWithoutItsTransparentMargins) {
    const auto spot = paint({1000, 1000}, [](int x, int y) {
        return Bounds{600, 200, 800, 500}.contains({x + 0.5, y + 0.5}) ? kRed : kTransparent;
    });
    const auto image = stage.addAt<Image>({50, 50}, spot, Size{100, 100});
    draw();
    // At a tenth of its size the red part covers x 60 to 80 and y 20 to 50.
    EXPECT_NEAR(redArea(), 20 * 30, 10);
    EXPECT_THAT((std::array{at(62, 22), at(77, 47)}), Each(Shows(kRed, 0.05)));

    image->scale = {10, 10};
    // The image now spans 1000 units from (-550, -150), which puts the red part's corner, 600 by
    // 200 into it, exactly at (50, 50).
    image->position = {-50, 350};
    draw();
    EXPECT_THAT((std::array{at(50, 50), at(49, 50), at(50, 49)}),
                ElementsAre(Shows(kRed), Shows(kBlack), Shows(kBlack)));
}

TEST_F(Drawing, ShapesHaveSmoothEdgesAndTheirTrueArea) {
    const auto expectArea = [&](double area) {
        draw();
        EXPECT_NEAR(redArea(), area, area * 0.015);
        EXPECT_GT(partlyRedPixels(), 30);
        stage.removeChildren();
    };
    stage.addAt<Circle>({50, 50}, 30, kRed);
    expectArea(kPi * 30 * 30);
    // A small circle enlarged must be smoothed for the size it is drawn at, or its outline would
    // show corners and miss the area.
    stage.addAt<Circle>({50, 50}, 3, kRed)->setScale(15);
    expectArea(kPi * 45 * 45);
    stage.addAt<Rect>({50, 50}, Size{40, 30}, kRed)->rotation = 20;
    expectArea(40 * 30);
    stage.addAt<Image>({50, 50}, plain(kRed), Size{40, 30})->rotation = 20;
    expectArea(40 * 30);
    // The notch makes the polygon concave: 60 * 70 / 2 less 60 * 40 / 2 leaves 900. Mirroring
    // turns its winding round, which must not make it vanish.
    stage.addAt<Polygon>({50, 50}, std::vector<Vec2>{{0, 0}, {30, 40}, {60, 0}, {30, 70}}, kRed)->scale = {-1,
                                                                                                           1};
    expectArea(60 * 30 / 2);
    // The ends lie 60 and 80 apart, so the line is 100 long.
    stage.add<Line>(Vec2{10, 10}, Vec2{70, 90}, 6, kRed);
    expectArea(100 * 6);
    stage.addAt<Circle>({50, 50}, 15, kTransparent)->stroke = {2, kRed};
    // The stroke grows with the shape: radius 15 and width 2 become 30 and 4.
    stage.children().back()->setScale(2);
    expectArea(2 * kPi * 30 * 4);
}

TEST_F(Drawing, WhatHasNoExtentDrawsNothing) {
    stage.addAt<Circle>({50, 50}, 30, kRed)->setScale(0.0001);
    stage.addAt<Rect>({50, 50}, Size{30, 30}, kRed)->setScale(0);
    stage.addAt<Rect>({NAN, 50}, Size{30, 30}, kRed);
    stage.add<Line>(Vec2{20, 20}, Vec2{20, 20}, 8, kRed);
    stage.add<Line>(std::vector<Vec2>{}, 8, kRed);
    stage.add<Polygon>(std::vector<Vec2>{{0, 0}, {50, 50}}, kRed);
    cover(kRed)->mask = {.image = plain(kWhite), .scale = {1, 0}};
    draw();
    // The limit is on the sum over the whole screen, about 25 steps of 255, so not even one pixel
    // may be plainly red.
    EXPECT_LT(redArea(), 0.1);
}

TEST_F(Drawing, TranslucentStripsMeetWithoutASeam) {
    // The strips meet at heights such as 7.925 and 23.175, inside a pixel. If both sides were
    // smoothed there, two half covers of 0.6 would blend to 0.51 and show as a darker line.
    for (int strip = 0; strip < 8; ++strip)
        stage.addAt<Rect>({50, 0.3 + strip * 15.25}, Size{100, 15.25}, kRed.withAlpha(0.6));
    draw();
    for (int y = 0; y < 100; ++y)
        ASSERT_THAT(at(50, y), Shows({0.6, 0, 0})) << y;
}

TEST_F(Drawing, FinePatternsStaySharpAtTheirOwnSizeAndAverageOutWhenSmall) {
    // White column 128 would start at x 50.4 and smear over pixels 50 and 51. The image has to
    // snap to whole pixels for the column to fill pixel 50 alone.
    const auto image =
        stage.addAt<Image>({50.4, 50}, paint({256, 256}, [](int x, int) { return x % 8 ? kBlack : kWhite; }));
    draw();
    EXPECT_THAT((std::array{at(49, 50), at(50, 50), at(51, 50)}),
                ElementsAre(Shows(kBlack), Shows(kWhite), Shows(kBlack)));

    image->setScale(0.11);
    draw();
    // One column in eight is white, so the average is 0.125. Picking single texels would leave
    // stripes instead.
    for (int x = 40; x < 60; ++x)
        ASSERT_THAT(at(x, 50), Shows({0.125, 0.125, 0.125})) << x;
}

TEST_F(Drawing, AnImageOfOddSidesKeepsItsPartsInPlaceWhenSmall) {
    const auto image =
        stage.addAt<Image>({50, 50}, paint({301, 75}, [](int x, int y) {
                               return y < 37 ? (x < 150 ? kRed : kGreen) : kBlue.withAlpha(0.5);
                           }));
    image->setScale(0.2);
    draw();
    EXPECT_THAT((std::array{at(35, 45), at(65, 45), at(50, 55), at(50, 60)}),
                ElementsAre(Shows(kRed), Shows(kGreen), Shows({0, 0, 0.5}), Shows(kBlack)));
}

TEST_F(Drawing, ManyImagesNewToAFrameAllShowInTheirPlacesBesideADamagedOne) {
    const std::array colors{kRed, kGreen, kBlue, kWhite, Color{1, 1, 0}, Color{0, 1, 1}};
    for (std::size_t image = 0; image < colors.size(); ++image) {
        const std::string name = fmt::format("image{}.png", image);
        // Of sizes out of order, since the largest are decoded first.
        const Size size{10.0 + 37 * static_cast<double>((image * 5) % colors.size()), 20};
        sandbox.put(name, encodePng(paintBitmap(size, [&](int, int) { return colors[image]; })));
        stage.addAt<Image>({10 + 15 * static_cast<double>(image), 30}, File(name.c_str()), Size{10, 10});
    }
    std::string damaged = encodePng(paintBitmap({20, 20}, [](int, int) { return kRed; }));
    // Skips the four letters of the chunk's name and overwrites the start of its compressed data,
    // leaving the file's length and header as they were.
    damaged.replace(damaged.find("IDAT") + 4, 8, 8, '\x7f');
    sandbox.put("damaged.png", damaged);
    stage.addAt<Image>({50, 70}, File("damaged.png"), Size{40, 40});

    draw();
    for (std::size_t image = 0; image < colors.size(); ++image)
        EXPECT_THAT(at(10 + 15 * static_cast<int>(image), 30), Shows(colors[image])) << image;
    EXPECT_THAT(at(50, 70), Shows(kBlack));
    EXPECT_THAT(engine.log().takeErrors(), ElementsAre(HasSubstr("damaged.png")));
    // The failure must be remembered: a second try at decoding would log the error again.
    draw();
    EXPECT_THAT(engine.log().takeErrors(), IsEmpty());
}

/// A plain picture that counts its decodings.
class CountedPicture : public Texture {
public:
    explicit CountedPicture(Color color)
        : pBitmap(paintBitmap({8, 8}, [color](int, int) { return color; })) {}
    Size size() const override { return {8, 8}; }
    const Bitmap& bitmap() const override {
        // Counts requests for the pixels, as the bitmap itself is made once in the constructor.
        ++decodings;
        return pBitmap;
    }

    mutable int decodings = 0;

private:
    Bitmap pBitmap;
};

// Blue goes without preparation as the control: it is still undecoded after the first draw, since
// it lies off the screen, and is decoded when it moves into view.
TEST_F(Drawing, WhatIsPreparedOffTheScreenOrUnshownIsDecodedOnceBeforeItShowsHoweverLate) {
    const auto red = std::make_shared<CountedPicture>(kRed);
    const auto green = std::make_shared<CountedPicture>(kGreen);
    const auto blue = std::make_shared<CountedPicture>(kBlue);
    const auto mask = std::make_shared<CountedPicture>(kWhite);
    const auto image = stage.addAt<Image>({-100, -100}, TexturePtr(red), Size{10, 10});
    const auto unprepared = stage.addAt<Image>({-100, -100}, TexturePtr(blue), Size{10, 10});
    engine.renderer().prepare(*image);
    engine.renderer().prepare(TexturePtr(green));
    engine.renderer().prepareMask(TexturePtr(mask));
    draw();
    EXPECT_EQ(red->decodings, 1);
    EXPECT_EQ(green->decodings, 1);
    EXPECT_EQ(mask->decodings, 1);
    EXPECT_EQ(blue->decodings, 0);
    // However long they wait.
    engine.advance(11s);
    draw();

    image->position = {50, 50};
    stage.addAt<Image>({20, 20}, TexturePtr(green), Size{10, 10});
    unprepared->position = {80, 80};
    // Ten times its 8 by 8, the mask covers the whole rectangle.
    stage.addAt<Rect>({20, 80}, Size{10, 10}, kRed)->mask = {.image = mask, .scale = {10, 10}};
    draw();
    EXPECT_EQ(red->decodings, 1);
    EXPECT_EQ(green->decodings, 1);
    EXPECT_EQ(mask->decodings, 1);
    EXPECT_EQ(blue->decodings, 1);
    EXPECT_THAT(at(50, 50), Shows(kRed));
    EXPECT_THAT(at(20, 20), Shows(kGreen));
    EXPECT_THAT(at(80, 80), Shows(kBlue));
    EXPECT_THAT(at(20, 80), Shows(kRed));
}

TEST_F(Drawing, ALargeImageLosesNothingWhereItsClearPartsAreLeftOut) {
    // One unit, one texel and one pixel coincide here, which allows the exact comparison at the
    // end.
    engine.setScreenPixels({400, 400});
    engine.setContentSize({400, 400});
    const auto colorAt = [](int x, int y) {
        // A single column, a diagonal and a corner strip leave large clear areas beside very thin
        // content. Dropping a piece that holds even one red texel would show.
        return x == 64 || x == y || (x > 300 && y < 9) ? kRed : kTransparent;
    };
    cover(kBlue);
    stage.addAt<Image>({200, 200}, paint({400, 400}, colorAt))->scale = {-1, 1};
    draw();
    const auto expected =
        paintBitmap({400, 400}, [&](int x, int y) { return colorAt(399 - x, y).a ? kRed : kBlue; });
    EXPECT_TRUE(screen.pixels == expected.pixels);
}

TEST_F(Drawing, ALargeMaskLetsThroughWhatItsBrightPartsCoverAndNothingWhereItsDarkPartsAreLeftOut) {
    engine.setScreenPixels({640, 640});
    engine.setContentSize({640, 640});
    const auto isThrough = [](int x, int y) {
        // A block and a thin diagonal let the red through. The diagonal crosses otherwise dark
        // regions, so a region left out too eagerly would cut it.
        return (x > 450 && x < 500 && y > 40 && y < 120) || x == y + 400;
    };
    cover(kBlue);
    const auto rect = stage.addAt<Rect>({320, 320}, Size{640, 640}, kRed);
    // Dark as most masks are, or clear.
    rect->mask = {.image = paint({640, 640},
                                 [&](int x, int y) {
                                     return isThrough(x, y) ? kWhite : x < 100 ? kTransparent : kBlack;
                                 }),
                  .scale = {-1, 1}};
    draw();
    const auto expected =
        paintBitmap({640, 640}, [&](int x, int y) { return isThrough(639 - x, y) ? kRed : kBlue; });
    EXPECT_TRUE(screen.pixels == expected.pixels);
}

TEST_F(Drawing, OnlyAnOpaqueBackgroundHidesWhatLiesBelow) {
    cover(kRed);
    const auto top = cover(kBlue);
    // The comma makes the drawing happen before the pixel is read.
    const auto corner = [&] { return draw(), at(0, 0); };
    EXPECT_THAT(corner(), Shows(kBlue));
    top->alpha = 0.5;
    EXPECT_THAT(corner(), Shows({0.5, 0, 0.5}));
    top->alpha = 1;
    // One unit aside uncovers the leftmost column, where the corner is read. Still opaque, the
    // cover no longer fills the screen, so the red must be drawn.
    top->position.x += 1;
    EXPECT_THAT(corner(), Shows(kRed));
    top->position.x -= 1;
    // A black mask hides the cover entirely, although its own colour and alpha still look opaque.
    top->mask = {.image = plain(kBlack), .scale = {50, 50}};
    EXPECT_THAT(corner(), Shows(kRed));
}

TEST_F(Drawing, MasksMoveScaleAndNest) {
    const auto group = stage.addAt<Group>({50, 50});
    const auto rect = group->add<Rect>(Size{100, 100}, kRed);
    // Moved by 10, the mask spans x 40 to 80 with its white half from 40 to 60, and doubled in
    // height it spans y 10 to 90. That makes 20 by 80.
    rect->mask = {paint({40, 40}, [](int x, int) { return x < 20 ? kWhite : kBlack; }), {10, 0}, {1, 2}};
    // Drawn after the masked rectangle and outside its mask, this shows that the mask ends with
    // its object.
    stage.addAt<Rect>({95, 95}, Size{10, 10}, kGreen);
    draw();
    EXPECT_NEAR(redArea(), 20 * 80, 5);
    EXPECT_THAT((std::array{at(40, 10), at(59, 89), at(95, 95)}),
                ElementsAre(Shows(kRed), Shows(kRed), Shows(kGreen)));

    // Both masks apply together: (45, 30) passes the inner one whole and the outer one at half,
    // (45, 70) meets the outer one's black, and (70, 30) the inner one's.
    group->mask = {paint({100, 100}, [](int, int y) { return y < 50 ? kWhite.withAlpha(0.5) : kBlack; })};
    draw();
    EXPECT_THAT((std::array{at(45, 30), at(45, 70), at(70, 30)}),
                ElementsAre(Shows({0.5, 0, 0}), Shows(kBlack), Shows(kBlack)));

    rect->mask = {};
    // A window masks without an image. It turns with the group, so the area stays 800 at 30
    // degrees as well.
    group->mask = {.window = Size{40, 20}};
    for (const double rotation : {0, 30}) {
        group->rotation = rotation;
        draw();
        EXPECT_NEAR(redArea(), 40 * 20, 10) << rotation;
    }
}

TEST_F(Drawing, CompositeFillsAndBrightnessKeepTheImagesAlpha) {
    using Effect = Composite::Effect;
    // Each case holds the effect, its amount, the brightness and the result from (0.8, 0.4, 0.2)
    // with (0.4, 0.8, 0.2). Darken takes the lesser channel, and an amount of 0.5 goes halfway
    // there, so red becomes 0.6. A brightness of -0.3 is added to each channel and stops at zero,
    // as blue does.
    const std::tuple<Effect, double, double, Color> cases[] = {
        {Effect::Darken, 0, 0, {0.8, 0.4, 0.2}},      {Effect::Darken, 1, 0, {0.4, 0.4, 0.2}},
        {Effect::Darken, 0.5, 0, {0.6, 0.4, 0.2}},    {Effect::Average, 1, 0, {0.6, 0.6, 0.2}},
        {Effect::Multiply, 1, 0, {0.32, 0.32, 0.04}}, {Effect::Darken, 0, -0.3, {0.5, 0.1, 0}}};
    const auto image = stage.add<Image>(plain({0.8, 0.4, 0.2, 0.6}));
    for (const auto& [effect, amount, brightness, expected] : cases) {
        image->fill.composite = {plain({0.4, 0.8, 0.2}), effect, amount};
        image->fill.brightness = brightness;
        // The capture holds the object alone, so its alpha can be read without a backdrop mixed
        // in.
        EXPECT_THAT(pixelOf(engine.renderer().capture(*image), 2, 2), Shows(expected.withAlpha(0.6)));
    }
}

TEST_F(Drawing, TheShadersThatScenesDrawAreBuiltInTheFirstFramesAndTheRestAtTheirNeed) {
    const auto programs = [] { return namesHeld(glIsProgram); };
    stage.add<Image>(plain(kRed));
    // Frames are drawn without a screenshot here, so that the programs counted are those the
    // frames themselves build.
    engine.renderer().drawFrame();
    const int atFirst = programs();
    // A frame for each shader, and then for each kind drawn ahead.
    for (int frame = 0; frame < 100; ++frame)
        engine.renderer().drawFrame();
    const int atStart = programs();
    // The first picture waits for none that it does not draw.
    EXPECT_EQ(atFirst, 1);
    // Images plain and with effects, and effects without an image; and images under one mask and under two.
    Group* group = &stage;
    for (int depth = 0; depth <= 2; ++depth) {
        // The outermost group is put at the centre and the inner ones at its origin, so that the
        // masks lie over one another.
        group = &*group->addAt<Group>(depth == 0 ? Vec2{50, 50} : Vec2{});
        if (depth > 0)
            group->mask = {.image = paint({90, 90}, [](int x, int) { return x % 3 ? kWhite : kBlack; })};
        group->add<Image>(plain(kRed));
        if (depth == 0) {
            group->add<Image>(plain(kRed))->fill.composite = {plain(kBlue), Composite::Effect::Darken, 0.5};
            group->add<Rect>(Size{20, 20}, kRed)->fill.composite = {plain(kBlue), Composite::Effect::Average,
                                                                    1};
        }
    }
    draw();
    // This scene must build nothing new. An increase means that a shader in common use was left
    // out of the first frames and would be built while a scene runs.
    EXPECT_EQ(programs(), atStart);
    // Each shader holds a MiB in software: effects under a mask, which no scene draws, wait for their need.
    group->add<Image>(plain(kRed))->fill.composite = {plain(kBlue), Composite::Effect::Darken, 0.5};
    draw();
    EXPECT_EQ(programs(), atStart + 1);
}

TEST_F(Drawing, APolygonShowsThePartOfTheImageThatItsFillNames) {
    const auto polygon =
        stage.addAt<Polygon>({50, 50}, std::vector<Vec2>{{0, 0}, {80, 0}, {80, 80}, {0, 80}});
    polygon->fill.image = quarters();
    polygon->fill.scale = {2, 2};
    // A scale of 2 shows half the image each way, and the offsets of a quarter move that window
    // from the middle to the top right, which is green.
    polygon->fill.offset = {0.25, -0.25};
    draw();
    EXPECT_THAT((std::array{at(15, 15), at(85, 85)}), Each(Shows(kGreen)));
}

TEST_F(Drawing, SavesAnObjectWholeEvenOffTheScreen) {
    cover(kWhite);
    const auto group = stage.addAt<Group>({-500, 20});
    group->scale = {2, 1};
    const File file{"captured.png", Directory::Temporary};
    engine.renderer().save(*group->add<Image>(quarters()), file, 8);

    const TexturePtr saved = engine.textures().load(file);
    // The group's scale makes the image 80 by 40, and the margin of 8 on each side brings it to 96
    // by 56.
    EXPECT_EQ(saved->size(), Size(96, 56));
    // Put in place of the screen so that at() reads the saved file. Its clear margin also shows
    // that the white cover was left out.
    screen = saved->bitmap();
    EXPECT_THAT((std::array{at(7, 8), at(8, 8), at(8, 47), at(88, 47)}),
                ElementsAre(Shows(kTransparent), Shows(kRed), Shows(kBlue), Shows(kTransparent)));
    // A path that leads out of its directory is refused.
    EXPECT_THROW(engine.renderer().save(*group, {"../out.png", Directory::Temporary}), Error);
}

TEST_F(Drawing, CapturesSeveralAtOnceJustAsEachAlone) {
    const auto turned = stage.addAt<Image>({40, 40}, quarters(), Size{30, 20});
    turned->rotation = 30;
    const auto faded = stage.addAt<Circle>({20, 20}, 12, kBlue.withAlpha(0.5));
    const auto tinted = stage.addAt<Image>({60, 20}, plain({0.8, 0.4, 0.2, 0.6}));
    tinted->fill.composite = {plain({0.4, 0.8, 0.2}), Composite::Effect::Average, 1};
    // The three differ in rotation, transparency and effect, so state carried over from one
    // capture to the next would change the bytes of a later one.
    const std::vector<const DisplayObject*> all{turned.get(), faded.get(), tinted.get()};

    const auto together = engine.renderer().capture(all, 3);
    ASSERT_THAT(together, SizeIs(3));
    for (std::size_t at = 0; at < all.size(); ++at) {
        const Bitmap alone = engine.renderer().capture(*all[at], 3);
        EXPECT_EQ(together[at].width, alone.width) << at;
        EXPECT_EQ(together[at].height, alone.height) << at;
        EXPECT_EQ(together[at].pixels, alone.pixels) << at;
    }
    const auto huge = stage.add<Rect>(Size{9000, 10});
    // One object too large to capture makes the whole call throw, even with a good one before it.
    EXPECT_THROW(engine.renderer().capture(std::vector<const DisplayObject*>{turned.get(), huge.get()}),
                 Error);
    EXPECT_THAT(engine.renderer().capture(std::vector<const DisplayObject*>{}), IsEmpty());
}

TEST_F(Drawing, CapturesLaterOnceTheFrameIsShownOrElseAtTheNextStep) {
    const auto image = stage.addAt<Image>({40, 40}, quarters(), Size{30, 20});
    image->rotation = 30;
    const Bitmap expected = engine.renderer().capture(*image);
    for (const bool isDrawn : {true, false}) {
        SCOPED_TRACE(isDrawn);
        const auto gone = stage.add<Circle>(10);
        const auto huge = stage.add<Rect>(Size{9000, 10});
        // The outer optional tells whether the callback has run, the inner ones whether that
        // object gave a picture.
        std::optional<std::vector<std::optional<Bitmap>>> delivered;
        engine.renderer().captureLater({image, gone, huge},
                                       [&](auto pictures) { delivered = std::move(pictures); });
        // Removed after the request but before the capture, so its place in the results stays and
        // is empty.
        gone->remove();
        if (isDrawn) {
            engine.renderer().drawFrame();
            // The picture was taken in the drawing: what changes after it is not in it.
            image->alpha = 0.5;
        }
        // Even when the frame has been drawn, the delivery waits for the next step.
        EXPECT_FALSE(delivered);
        engine.step();
        ASSERT_TRUE(delivered);
        ASSERT_THAT(*delivered, SizeIs(3));
        ASSERT_TRUE(delivered->at(0));
        EXPECT_EQ(delivered->at(0)->pixels, expected.pixels);
        EXPECT_FALSE(delivered->at(1));
        EXPECT_FALSE(delivered->at(2));
        // The oversized object is reported in the log instead of thrown, since the caller has long
        // returned, and the other pictures still arrive.
        EXPECT_THAT(engine.log().takeErrors(), ElementsAre(HasSubstr("9000")));
        // Both are put back so that the second round starts from the same scene.
        huge->remove();
        image->alpha = 1;
    }
}

TEST_F(Drawing, SavesLaterJustWhatItWouldSaveAtOnce) {
    const Bitmap picture = paintBitmap({30, 20}, [](int x, int y) {
        return Color{x / 30.0, y / 20.0, 0.5, 0.5};
    });
    const File now{"now.png", Directory::Temporary};
    const File later{"later.png", Directory::Temporary};
    engine.renderer().save(picture, now);
    engine.renderer().saveLater(picture, later);
    engine.renderer().saveLater(picture, {"../out.png", Directory::Temporary});
    // Written beside the frames, which do not wait.
    std::vector<std::string> errors;
    // Stops once the error has come and the good file exists, in whichever order. The bound of
    // 5000 tries makes a lost write fail the test instead of hanging it.
    for (int tries = 0; tries < 5000 && (errors.empty() || !engine.files().exists(later)); ++tries) {
        std::this_thread::sleep_for(1ms);
        engine.step();
        // Taking the errors empties the log, so they are gathered across the steps.
        std::ranges::move(engine.log().takeErrors(), std::back_inserter(errors));
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("../out.png")));
    EXPECT_EQ(engine.files().read(later), engine.files().read(now));
}

TEST_F(Drawing, TextIsAsSharpAfterAResizeAsIfItWereNew) {
    const auto write = [&] { return stage.addAt<Text>({50, 50}, "8", TextStyle{.fontSize = 40}); };
    auto text = write();
    draw();
    engine.setScreenPixels({300, 300});
    // Draws the same text object at three times the pixels, where glyphs kept from the smaller
    // size would look blurred.
    draw();
    const Bitmap resized = screen;
    text.discard();
    write();
    draw();
    // Makes sure that something was written, as two empty pictures would also be equal.
    EXPECT_GT(redArea(), 100);
    EXPECT_TRUE(screen.pixels == resized.pixels);
}

TEST_F(Drawing, APictureHiddenForLongIsLetGoAndMadeAgainWhenItShows) {
    const auto texturesHeld = [] { return namesHeld(glIsTexture); };
    const auto image = stage.addAt<Image>({50, 50}, plain(kRed));
    draw();
    const int shown = texturesHeld();
    image->visible = false;
    // The pauses add up: after 5 s hidden the texture is still held, after 11 s it is gone.
    for (const auto& [pause, held] : {std::pair{5s, shown}, {6s, shown - 1}}) {
        engine.advance(pause);
        draw();
        EXPECT_EQ(texturesHeld(), held) << "after another " << pause.count() << " s";
    }
    image->visible = true;
    draw();
    EXPECT_THAT(at(50, 50), Shows(kRed));
    EXPECT_EQ(texturesHeld(), shown);
}

TEST_F(Drawing, EnginesComeAndGoBesideEachOther) {
    stage.addAt<Image>({50, 50}, plain(kRed));
    for (int round = 0; round < 2; ++round) {
        // In the second round this follows the end of another engine, so the renderer must find
        // its own context and textures again.
        draw();
        Engine other({.screenPixels = {10, 10}});
        other.stage().addAt<Image>({5, 5}, plain(kGreen));
        EXPECT_THAT(pixelOf(other.renderer().screenshot(), 5, 5), Shows(kGreen));
        EXPECT_THAT(at(50, 50), Shows(kRed));
    }
}

TEST_F(Drawing, AnEngineLeavesNothingInAContextThatOutlivesIt) {
    const auto surface = std::make_shared<Surface>(Surface::Kind::Offscreen);
    const auto namesInUse = [&surface] {
        // The names asked about belong to the current context, and the engines may have left
        // another one current.
        surface->makeCurrent();
        return namesHeld(glIsTexture, glIsProgram, glIsBuffer, glIsSampler);
    };
    const int before = namesInUse();
    for (int round = 0; round < 2; ++round) {
        Engine other({.screenPixels = {10, 10}});
        // The engine draws on the caller's surface, so its context stays alive when the engine
        // ends and would keep whatever was not deleted.
        other.renderer().use(surface);
        other.stage().addAt<Image>({5, 5}, plain(kGreen));
        EXPECT_THAT(pixelOf(other.renderer().screenshot(), 5, 5), Shows(kGreen));
        // Shows that the engine did create its objects in this context, without which the final
        // comparison would prove nothing.
        EXPECT_GT(namesInUse(), before);
    }
    EXPECT_EQ(namesInUse(), before);
    // The fixture's engine must still draw after the shared surface was current, and its log is
    // checked at the end.
    draw();
}

} // namespace
} // namespace daybook
