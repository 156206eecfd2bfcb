/*
 * Plays the sticker album in the running app by touch, and checks where stickers end up, which
 * page shows and what the progress manager has recorded. openWith sets a test up: it wins
 * stickers, reads the sticker file into pages and enters the scene. Helpers that find a picture or
 * its spot look it up in pages, so they work only once it is filled. A test that replaces a
 * resource or changes options does so before the scene opens. The last test opens no album and
 * compares the pictures themselves.
 */
#include "core/libs/particledesigner.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/widgets/scrollview.hpp"
#include "scenes/stickerfile.hpp"
#include "support/apptest.hpp"

#include <fmt/format.h>

#include <cmath>

namespace daybook {
namespace {

constexpr Duration kSettle = 400ms;
// The next page shows only some 500 to 750 ms after the tap, which the test that turns in
// mid-flight relies on.
constexpr Duration kArrowDelay = 1100ms;

class StickerAlbum : public AppTest {
protected:
    void openWith(int stickersWon) {
        for (int i = 0; i < stickersWon; ++i)
            app().gProgressManager->giveSticker();
        pages = readStickerFile(engine());
        enter("scenes.album");
    }

    // Numbers count from 1, with five stickers to a page: 11 gives page index (11 - 1) / 5 = 2 and
    // sticker index 10 % 5 = 0.
    const AlbumPicture& picture(int number) const {
        return pages.at((number - 1) / 5).stickers.at((number - 1) % 5);
    }
    Ref<DisplayObject> sticker(int number) { return find(picture(number).file); }
    Vec2 spot(int number) { return screenCenter() + picture(number).position; }
    StickerStatus status(int number) {
        return app().gProgressManager->getStickerStatus(fmt::format("sticker{}", number));
    }
    Ref<ScrollView> strip() { return findAll<ScrollView>().at(0); }
    bool showsPage(int number) { return shows(pages.at(number - 1).base.file); }

    /// Lifts a sticker and holds it with its centre at `to`.
    void carry(int number, Vec2 to, int finger = 0) {
        // The first 10 to the side only lift the sticker, which follows the finger from there. The
        // finger therefore stays 10 to the right of the centre, and pull is added to the target
        // too.
        const Vec2 from = centerOf(sticker(number));
        const Vec2 pull{10, 0};
        down(from, finger);
        move(from + pull, 1, finger);
        move(to + pull, 2, finger);
    }
    void stick(int number, Vec2 at) {
        carry(number, at);
        up();
        wait(kSettle);
    }
    void turn(const char* arrow) {
        tap(arrow);
        wait(kArrowDelay);
    }

    /// A slow swipe beside the stickers, held still before it ends so that the strip does not glide on.
    void scrollBy(double length) {
        // Stickers in the strip are centred 510 left of the middle and at most 150 wide, so they
        // reach to 585; 620 is clear of them.
        const Vec2 from{screenCenter().x - 620, 700};
        down(from);
        move(from - Vec2{0, length});
        wait(kSettle);
        up();
    }

    // Slots count from 0 and are 150 apart in the strip's content, so slot 2 is at y 400 however
    // far the strip is scrolled. A sticker has to fit 150 by 140, with 0.1 for rounding.
    testing::AssertionResult isInSlot(int number, int slot) {
        const auto object = sticker(number);
        const Size size = object->contentBounds().size();
        if (object->parent() == &strip()->content() && object->position == Vec2{120, 100 + 150 * slot} &&
            size.width < 150.1 && size.height < 140.1 && status(number) == StickerStatus::ToPlace)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << object->position.x << ", " << object->position.y
                                           << ", " << size.height << " high";
    }

    std::vector<AlbumPage> pages;
};

TEST_F(StickerAlbum, AWonStickerIsPlacedAndStaysAfterARestart) {
    openWith(4);
    EXPECT_TRUE(heard("en/stickers_album.mp3"));
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_EQ(centerOf(sticker(1)), screenCenter() + Vec2(-510, 200 - screenCenter().y));
    EXPECT_FALSE(shows(picture(5).file));
    snap("start");

    carry(1, spot(1) + Vec2{60, -40});
    up();
    EXPECT_TRUE(shows(kStarsFile));
    EXPECT_TRUE(heard("gameok.mp3"));
    wait(kSettle);
    snap("placed");
    drag(sticker(1), screenCenter() + Vec2{400, 0});
    EXPECT_EQ(centerOf(sticker(1)), spot(1));

    restart();
    // Nothing is won here, so what the album shows comes from the saved progress. Sticker 2 is now
    // in slot 0, as sticker 1 no longer takes one.
    openWith(0);
    EXPECT_EQ(centerOf(sticker(1)), spot(1));
    EXPECT_EQ(sticker(1)->contentBounds().size(), picture(1).size);
    EXPECT_TRUE(isInSlot(2, 0));
}

TEST_F(StickerAlbum, AStickerSticksOnlyNearItsSpotOnItsOwnPage) {
    openWith(6);
    stick(1, spot(1) + Vec2{200, 0});
    EXPECT_TRUE(isInSlot(1, 0));
    turn("rightarrow.png");
    stick(1, spot(1));
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_FALSE(heard("gameok.mp3"));

    turn("leftarrow.png");
    // One less than the 200 that was too far above.
    stick(1, spot(1) + Vec2{199, 0});
    EXPECT_EQ(status(1), StickerStatus::Placed);
}

TEST_F(StickerAlbum, TheFirstMovementDecidesBetweenLiftingAndScrolling) {
    enum Outcome { Nothing, Lifts, Scrolls };
    // A movement of 6 across is still nothing, and 7 is enough. The strip scrolls when the way up
    // is at least twice the way across: 12 for 6 scrolls, 11 for 6 lifts.
    const std::pair<Vec2, Outcome> cases[] = {{{0, 0}, Nothing},  {{6, 0}, Nothing},   {{7, 0}, Lifts},
                                              {{-6, -11}, Lifts}, {{6, -12}, Scrolls}, {{0, -7}, Scrolls}};
    openWith(20);
    for (const auto& [way, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", way.x, way.y));
        strip()->scrollTo(0);
        const Vec2 from = centerOf(sticker(3));
        down(from);
        move(from + way);
        EXPECT_EQ(sticker(3)->scale.x == 1, outcome == Lifts);
        EXPECT_EQ(strip()->hasFocus(), outcome == Scrolls);
        up();
        wait(kSettle);
        EXPECT_TRUE(isInSlot(3, 2));
    }
}

// The strip's coordinates must not be taken for the page's: this spot has the numbers of the first slot.
TEST_F(StickerAlbum, ATapNeverPlacesASticker) {
    // Positions are measured from (666, 480), so 786 and 580 become (120, 100), which is also
    // where slot 0 lies in the strip.
    writeResource("resource/album/stickers.xml", R"(<stickers>
        <item id="sticker1" width="100" height="100" left="786" top="580">stickers/ball.png</item>
        <bases><item width="908" height="700" left="774" top="482">pages/playroom.jpg</item></bases>
    </stickers>)");
    openWith(1);
    tap(sticker(1));
    wait(kSettle);
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_EQ(sticker(1)->scale.x, 1) << "a small sticker is not enlarged";
}

TEST_F(StickerAlbum, PagesGoRoundAndTheLastOneShownIsRememberedForTheRun) {
    openWith(0);
    turn("leftarrow.png");
    EXPECT_TRUE(showsPage(20));
    EXPECT_FALSE(showsPage(1));
    // A page covers the canvas, though its picture is smaller.
    EXPECT_EQ(find(pages.at(19).base.file)->parent()->contentBounds(),
              Bounds::around(screenCenter(), {1332, 960}));

    tap("backbutton.png");
    waitForScene("scenes.mainmenu");
    takeSounds();
    openWith(0);
    EXPECT_TRUE(showsPage(20));
    EXPECT_FALSE(heard("stickers_album.mp3"));
    turn("rightarrow.png");
    EXPECT_TRUE(showsPage(1));
}

TEST_F(StickerAlbum, TurningThePageSendsHeldAndFlyingStickersToTheirSlots) {
    openWith(2);
    tap("rightarrow.png");
    carry(1, spot(1), 0);
    carry(2, spot(1) - Vec2{300, 0}, 1);
    // Times the release so that sticker 2 is still on its way back when the page changes.
    wait(500ms);
    up(1);
    step();
    ASSERT_TRUE(showsPage(1));
    waitUntil([&] { return showsPage(2); }, 250ms, "the turn, in mid-flight");
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_TRUE(isInSlot(2, 1));

    // Finger 0 is still down from before the turn. Its movement and lift must no longer pull
    // sticker 1 out of its slot.
    move(screenCenter(), 3);
    up();
    wait(kSettle);
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_TRUE(isInSlot(2, 1));
    turn("leftarrow.png");
    stick(1, spot(1));
    stick(2, spot(2));
    EXPECT_EQ(status(1), StickerStatus::Placed);
    EXPECT_EQ(status(2), StickerStatus::Placed);
}

TEST_F(StickerAlbum, LeavingSendsHeldAndFlyingStickersToTheirSlots) {
    options.platform = Platform::Android;
    openWith(2);
    carry(1, spot(1), 0);
    carry(2, spot(1) - Vec2{300, 0}, 1);
    up(1);
    pressBack();
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_TRUE(isInSlot(2, 1));
    waitForScene("scenes.mainmenu");
    up();

    openWith(0);
    EXPECT_TRUE(isInSlot(1, 0));
    EXPECT_TRUE(isInSlot(2, 1));
}

TEST_F(StickerAlbum, TwoFingersPlaceTwoStickersAndAFlyingOneCanBeCaught) {
    openWith(3);
    carry(1, spot(1), 0);
    carry(2, spot(2), 1);
    snap("held");
    up(0);
    up(1);
    // No wait comes before this, so the placing has to be recorded on release and not when the
    // sticker has landed.
    EXPECT_EQ(status(1), StickerStatus::Placed);
    EXPECT_EQ(status(2), StickerStatus::Placed);

    carry(3, spot(3) - Vec2{500, 0});
    up();
    down(sticker(3));
    // Longer than the flight back takes, so the sticker would be in its slot by now if the touch
    // had not stopped it.
    wait(kSettle);
    move(spot(3), 4);
    up();
    wait(kSettle);
    EXPECT_EQ(centerOf(sticker(3)), spot(3));
    EXPECT_EQ(sticker(3)->scale.x, 1);
}

TEST_F(StickerAlbum, AllHundredCanBePlacedOnAWideScreen) {
    options.screen = kScreen16x9;
    openWith(ProgressManager::kStickerCount);
    ASSERT_EQ(pages.size(), 20u);
    const Size visible = engine().screen().content;
    std::set<std::string> files;
    for (int number = 1; number <= ProgressManager::kStickerCount; ++number) {
        SCOPED_TRACE(picture(number).file);
        files.insert(picture(number).file);
        // A sticker near the bottom edge is brought up by three slots of 150 before it is touched.
        if (centerOf(sticker(number)).y > visible.height - 100)
            scrollBy(450);
        stick(number, spot(number));
        ASSERT_EQ(status(number), StickerStatus::Placed);
        const Bounds bounds = sticker(number)->contentBounds();
        EXPECT_GT(bounds.yMin, 0);
        EXPECT_LT(bounds.yMax, visible.height);
        if (number % 5 == 0) {
            snap("page");
            turn("rightarrow.png");
        }
    }
    // The fixture finds a sticker by its picture's file, so two that shared one could not be told
    // apart.
    EXPECT_EQ(files.size(), 100u);
}

TEST_F(StickerAlbum, APageWithoutABaseIsReportedAndLeavesTheWayBack) {
    writeResource(
        "resource/album/stickers.xml",
        R"(<stickers><item id="sticker1" width="9" height="9" left="0" top="0">a.png</item></stickers>)");
    enter("scenes.mainmenu");
    tap("buttonstickers");
    waitForScene("scenes.album");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("no base for page 1")));
    tap("backbutton.png");
    waitForScene("scenes.mainmenu");
}

TEST_F(StickerAlbum, ADamagedPictureKeepsNoOtherStickerFromItsPlace) {
    pages = readStickerFile(engine());
    writeResource(picture(1).file, "no picture");
    writeResource(pages[1].base.file, "no picture");
    openWith(11);
    turn("rightarrow.png");
    turn("rightarrow.png");
    EXPECT_THAT(takeErrors(), testing::SizeIs(2));
    ASSERT_TRUE(showsPage(3));
    // The eleventh sticker lies some 1500 down the strip, off the screen, and cannot be touched
    // there.
    strip()->scrollTo(1000);
    stick(11, spot(11));
    EXPECT_EQ(status(11), StickerStatus::Placed);
}

/// How alike in light and shade a sticker is to the part of a page under `center`: 1 at most.
double likeness(const Bitmap& sticker, const Bitmap& page, Vec2 center) {
    const auto pixel = [](const Bitmap& of, int x, int y) { return &of.pixels.at(4 * (y * of.width + x)); };
    const auto light = [](const std::uint8_t* rgb) { return 0.3 * rgb[0] + 0.6 * rgb[1] + 0.1 * rgb[2]; };
    const int left = int(center.x) - sticker.width / 2;
    const int top = int(center.y) - sticker.height / 2;
    double count = 0, a = 0, b = 0, aa = 0, bb = 0, ab = 0;
    for (int y = 0; y < sticker.height; y += 3) {
        for (int x = 0; x < sticker.width; x += 3) {
            const double own = light(pixel(sticker, x, y));
            const bool isBorder = pixel(sticker, x, y)[3] < 255 || own > 250;
            if (isBorder)
                continue;
            const double under = light(pixel(page, left + x, top + y));
            ++count, a += own, b += under, aa += own * own, bb += under * under, ab += own * under;
        }
    }
    // This is the correlation of the two sets of brightness. It stays the same when one of them is
    // evenly paler or has less contrast, as a spot does beside its sticker. With no pixels counted
    // it is 0 / 0, and NaN fails EXPECT_GT.
    return (count * ab - a * b) / std::sqrt((count * aa - a * a) * (count * bb - b * b));
}

// A spot is a pale copy of its sticker, painted into the page; the sticker file has to say where.
TEST_F(StickerAlbum, EveryStickerHasItsOwnSizeAndLandsExactlyOnItsSpot) {
    const auto load = [this](const AlbumPicture& of) {
        Bitmap bitmap = decodeImage(engine().files().read(of.file).value()).value();
        EXPECT_EQ(Size(bitmap.width, bitmap.height), of.size) << of.file;
        return bitmap;
    };
    for (const AlbumPage& page : readStickerFile(engine())) {
        const Bitmap base = load(page.base);
        for (const AlbumPicture& each : page.stickers) {
            const Bitmap drawing = load(each);
            // Both positions are measured from the screen's centre, and the result from the page's
            // top left corner. A sticker at (120, 100) on a 908 by 700 page at (108, 2) gives 120
            // - 108 + 454 = 466 and 100 - 2 + 350 = 448.
            const Vec2 center = each.position - page.base.position + page.base.size.center();
            const double onSpot = likeness(drawing, base, center);
            EXPECT_GT(onSpot, 0.6) << each.file;
            // A position wrong by a few pixels would make one of these shifted places more alike
            // than the given one.
            for (const Vec2 aside : {Vec2{3, 0}, {-3, 0}, {0, 3}, {0, -3}})
                EXPECT_GT(onSpot, likeness(drawing, base, center + aside)) << each.file;
        }
    }
}

} // namespace
} // namespace daybook
