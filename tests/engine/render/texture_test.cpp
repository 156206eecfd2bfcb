/*
 * Checks how pictures and laid-out texts become textures, by putting files into a sandbox, loading
 * or drawing them, and reading pixels back. Both fixtures build on the same pixel-reading base:
 * one supplies a small encoded PNG, the other sets text at a fixed size and measures where its ink
 * falls. Lifetime is tested in both: users of equal content share one texture, and a weak pointer
 * shows that it goes with the last of them.
 */
#include "engine/display/text.hpp"
#include "engine/render/pixels.hpp"

namespace daybook {
namespace {

using namespace testing;

class Images : public Pixels {
protected:
    // The colour tells the position, so a sample proves where it came from: pixel (15, 5) of 30 by
    // 20 must read red 0.5 and green 0.25.
    const std::string png = encodePng(paintBitmap({30, 20}, [](int x, int y) {
        return Color{x / 30.0, y / 20.0, 0, 0.4};
    }));
};

TEST_F(Images, AreSharedAndFreedWithTheirLastUser) {
    sandbox.put("a.png", png);
    auto first = stage.add<Image>("a.png");
    auto second = stage.add<Image>("a.png");
    // Weak, because a shared pointer held here would itself keep the texture alive past its last
    // user.
    const std::weak_ptr texture = first->fill.image;
    EXPECT_EQ(second->fill.image, texture.lock());
    EXPECT_THAT(pixelOf(texture.lock()->bitmap(), 15, 5), Shows({0.5, 0.25, 0, 0.4}));
    draw();
    first.discard();
    EXPECT_FALSE(texture.expired());
    second.discard();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Images, KeepEveryPixelThroughEitherPacking) {
    // Every alpha, with colours that a premultiplied round trip would round.
    const Bitmap original = paintBitmap({256, 3}, [](int x, int y) {
        // Seven is odd, so x * 7 % 256 takes each value from 0 to 255 once along a row; x = 37
        // gives alpha 3.
        return Color{x / 255.0, (255 - x) / 255.0, y / 2.0, (x * 7 % 256) / 255.0};
    });
    const std::string small = encodePng(original);
    const std::string stored = encodePng(original, PngPacking::Stored);
    for (const std::string& bytes : {small, stored}) {
        const auto decoded = decodeImage(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 256);
        EXPECT_EQ(decoded->height, 3);
        // At x = 0 alpha is 0 while green is full, so even the colour of invisible pixels has to
        // survive.
        EXPECT_EQ(decoded->pixels, original.pixels);
    }
}

TEST_F(Images, LetThroughAsMasksWhereTheyAreBrightAndOpaque) {
    // White passes, and so does pure red at alpha 128; white at alpha 127 and opaque grey at 127
    // do not. One bright channel is thus enough, and the limit for alpha lies between 127 and 128.
    sandbox.put(
        "mask.png",
        encodePng({4, 1, {255, 255, 255, 255, 255, 0, 0, 128, 255, 255, 255, 127, 127, 127, 127, 255}}));
    const auto mask = engine.textures().load("mask.png");
    EXPECT_EQ(std::pair(mask->stencil().width, mask->stencil().height), std::pair(4, 1));
    EXPECT_THAT(mask->stencil().through, ElementsAre(true, true, false, false));
}

TEST_F(Images, ThatAreMissingOrBrokenAreRefusedByName) {
    sandbox.put("empty.png", "");
    sandbox.put("text.png", "not a picture");
    sandbox.put("cut.png", png.substr(0, png.size() / 2));
    // Bytes 16 to 19 of a PNG hold its width, after 8 bytes of signature and 8 of chunk length and
    // type, so only the size becomes absurd here.
    sandbox.put("huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"));
    sandbox.put("cut.jpg", "\xff\xd8\xff\xe0\xff\xff\xff\xd9");
    for (const char* name :
         {"missing.png", "empty.png", "text.png", "cut.png", "huge.png", "cut.jpg", "../a.png"})
        EXPECT_THAT([&] { engine.textures().load(name); }, ThrowsMessage<Error>(HasSubstr(name)));
}

TEST_F(Images, ThatTurnOutDamagedAreReportedOnceAndTheRestIsDrawn) {
    // Eight bytes after the chunk's type are overwritten and the length is kept, so the header
    // still reads well and the damage shows only when pixels are unpacked.
    sandbox.put("spoilt.png", std::string(png).replace(png.find("IDAT") + 4, 8, "scribble"));
    stage.addAt<Image>({50, 50}, "spoilt.png");
    stage.addAt<Rect>({10, 10}, Size{10, 10}, kRed);
    EXPECT_THAT(engine.log().takeErrors(), IsEmpty());
    draw();
    // The second frame meets the same damaged picture and must not add a second error.
    draw();
    EXPECT_THAT(engine.log().takeErrors(), ElementsAre(HasSubstr("spoilt.png")));
    EXPECT_THAT((std::array{at(10, 10), at(50, 50)}), ElementsAre(Shows(kRed), Shows(kBlack)));
}

class Texts : public Pixels {
protected:
    TexturePtr set(const std::string& text, TextStyle style, double pixelsPerUnit = 1) {
        // Replaces whatever size the style carries, so the widths and tolerances in the tests rest
        // on one size.
        style.fontSize = 20;
        return engine.textures().text(text, style, pixelsPerUnit);
    }

    // Each pixel with alpha above 0.3 counts as a unit square, so a lone one at (4, 7) gives
    // bounds from (4, 7) to (5, 8). A bitmap without ink makes value() throw.
    static Bounds inkOf(const TexturePtr& text) {
        const Bitmap& bitmap = text->bitmap();
        std::optional<Bounds> ink;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (pixelOf(bitmap, x, y).a > 0.3)
                    include(ink, {1.0 * x, 1.0 * y, x + 1.0, y + 1.0});
        return ink.value();
    }
};

TEST_F(Texts, WrapBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
    const double line = set("x", {})->size().height;
    // An empty text and an empty line each take a full line, trailing spaces start no new one, and
    // a word wider than 100 is broken inside.
    const std::pair<const char*, int> cases[] = {
        {"", 1},           {"one two", 1},   {"one two three", 2},
        {"one\n\ntwo", 3}, {"one      ", 1}, {"достопримечательность", 3}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(set(text, {.width = 100})->size(), Size(100, lines * line)) << text;
    // No two characters fit into a width of 1, and the last byte, which is not valid UTF-8, takes
    // a line like a letter.
    EXPECT_EQ(set("яя\xff", {.width = 1})->size().height, 3 * line);
    EXPECT_EQ(set("a\nlonger", {})->size().width, set("longer", {})->size().width);
}

TEST_F(Texts, AreAlignedWithNumeralsCentredInTheirLine) {
    EXPECT_LT(inkOf(set("8", {.width = 100})).xMin, 3);
    EXPECT_GT(inkOf(set("8", {.width = 100, .align = Align::Right})).xMax, 97);
    for (const char* font : {"ComicRelief", "Open24DisplaySt"}) {
        const auto centred = set("8", {.font = font, .width = 100, .align = Align::Center});
        // Ink is measured in pixels and size in units; they compare directly because the density
        // is 1.
        EXPECT_LT(distance(inkOf(centred).center(), centred->size().center()), 1.5) << font;
    }
    EXPECT_NE(set("8", {.font = "Open24DisplaySt"})->size(), set("8", {})->size());
}

TEST_F(Texts, HaveTheSameSizeOnEveryScreenAndThePixelsOfEach) {
    const auto plain = set("ÉЙgy ok", {});
    const auto dense = set("ÉЙgy ok", {}, 3);
    EXPECT_EQ(plain->size(), dense->size());
    EXPECT_NEAR(inkOf(dense).width(), 3 * inkOf(plain).width(), 5);
    // The accents on the capitals and the tails of g and y must leave the outermost rows free, or
    // they would have been cut off.
    EXPECT_GT(inkOf(dense).yMin, 0);
    EXPECT_LT(inkOf(dense).yMax, dense->bitmap().height);
}

TEST_F(Texts, AreSharedByAllWhoShowTheSameLettersAndFreedWithTheLast) {
    auto kept = set("Ready", {.width = 100});
    EXPECT_EQ(set("Ready", {.width = 100}), kept);
    // Each of these differs from the kept text in one respect: letters, no width, width,
    // alignment, density or font.
    for (const auto& other :
         {set("Ready!", {.width = 100}), set("Ready", {}), set("Ready", {.width = 101}),
          set("Ready", {.width = 100, .align = Align::Right}), set("Ready", {.width = 100}, 2),
          set("Ready", {.font = "Open24DisplaySt", .width = 100})})
        EXPECT_NE(other, kept);
    // Many others that come and go forget none that is still shown.
    for (int score = 0; score < 500; ++score)
        set(std::to_string(score), {});
    EXPECT_EQ(set("Ready", {.width = 100}), kept);

    const std::weak_ptr<const Texture> gone = kept;
    // This was the last owner, so whatever the engine remembers for sharing must not count as one.
    kept.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(set("Ready", {.width = 100})->size(), Size(100, set("x", {})->size().height));
}

TEST_F(Texts, NameTheFontThatIsDamaged) {
    sandbox.put("resource/fonts/text.ttf", "no font");
    EXPECT_THAT([&] { set("a", {}); }, ThrowsMessage<Error>(HasSubstr("text.ttf")));
}

} // namespace
} // namespace daybook
