/*
 * Tests the knife that cuts fruit along a swipe, on a bare engine without a game around it. The
 * fixture writes a generated picture, turns gravity off and gives the cutter callbacks that count
 * cuts and choose the splash colour. Tests then either send touches, which checks when a swipe
 * counts as a cut, or call splitItem() with a line, which checks the shapes that result. Cut fruit
 * is replaced by new pieces, so a Ref to it turns false. Several tests compare captured pictures
 * pixel by pixel, relying on a fruit whose blue channel is zero throughout.
 */
#include "specialgames/common/cutter.hpp"

#include "core/libs/geometry.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/audio/audio.hpp"
#include "engine/bareengine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/program.hpp"
#include "support/sandbox.hpp"

namespace daybook {
namespace {

const File kFruit{"fruit.png", Directory::Temporary};

/// A disc, 200 across and off the middle of its picture, whose colour differs from place to place.
Bitmap fruitPicture() {
    Bitmap bitmap{240, 220, {}};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            for (int channel : {x, y, 0, distance({x + 0.5, y + 0.5}, {105, 115}) < 100 ? 255 : 0})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
    return bitmap;
}

// Sandbox is the first base and so is built first, which the constructor relies on when it hands
// root to the engine as the temporary directory.
class CutterTest : protected Sandbox, public BareEngine {
protected:
    CutterTest() : BareEngine({.directories = {.resources = {findResources()}, .temporary = root}}) {
        // The picture has to be on disk before the first fruit is made, since each one is created
        // from this file.
        EXPECT_TRUE(engine.files().write(kFruit, encodePng(fruitPicture())));
        // Without gravity, whatever speed a piece has comes from the cut.
        engine.physics().setGravity({});
        view->listen(engine.audio().started, [this](const std::string& sound) { sounds.push_back(sound); });
        cutter.emplace(engine, CutterOptions{.gameFolder = {"cookjam"},
                                             .splashColor = [this](const Sliceable&) { return juice; },
                                             .onCut = [this](auto&...) { ++cuts; }});
    }

    Ref<Sliceable> fruitAt(Vec2 at, const SliceableOptions& options = {}) {
        auto fruit = view->addAt<Sliceable>(at, kFruit, options);
        cutter->add(*fruit);
        return fruit;
    }

    // Also sends a move to the starting point; the finger is lifted at the last point, so whether
    // that lies on a fruit matters.
    void swipe(const std::vector<Vec2>& path) {
        down(path.front());
        for (Vec2 point : path)
            move(point);
        up(path.back());
    }

    template <class Kind = Sliceable>
    std::vector<Ref<Kind>> all() const {
        std::vector<Ref<Kind>> found;
        for (const auto& child : view->children())
            if (const auto match = child.template as<Kind>())
                found.push_back(match);
        return found;
    }

    Ref<Group> view = stage.add<Group>();
    // Declared after view and therefore destroyed before it.
    std::optional<Cutter> cutter;
    std::optional<Color> juice;
    std::vector<std::string> sounds;
    int cuts = 0;
};

TEST_F(CutterTest, ASwipeCutsOnLeavingTheFruitAndThePiecesDriftApart) {
    const double area = signedArea(fruitAt({600, 500})->outline());
    down({600, 300});
    move({600, 450});
    // Both moves are inside the disc, which spans y from 400 to 600, so nothing is cut until the
    // next one leaves it.
    move({600, 550});
    EXPECT_EQ(cuts, 0);
    // The way out turns aside to (700, 700), yet the two pieces must still be equal halves.
    move({700, 700});

    const auto pieces = all();
    ASSERT_EQ(pieces.size(), 2U);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(piece->pModified);
        EXPECT_NEAR(signedArea(piece->outline()), area / 2, area / 100);
        // Eight of its points, taken evenly from its list and not from its rim, leave out some of it.
        EXPECT_GT(signedArea(piece->bodyShape()), 0.6 * area / 2);
        const Vec2 velocity = engine.physics().bodyOf(*piece).velocity();
        // The product is positive when a piece moves away from the cut at x = 600, whichever side
        // it is on.
        EXPECT_GT(velocity.x * (piece->position.x - 600), 0);
        EXPECT_LT(velocity.y, 0);
    }
    up({700, 700});
    // Enters one half and leaves it again with a single point inside; that half becomes two, which
    // makes three pieces in all.
    swipe({{800, 490}, {650, 490}, {800, 490}});
    EXPECT_EQ(all().size(), 3U) << "a piece is cut again, by a single move over it";
}

TEST_F(CutterTest, OnlyTheFirstFruitCrossedIsCutAndLiftingOverItCutsNone) {
    const auto first = fruitAt({400, 500}), second = fruitAt({620, 500});
    // Ends at x = 450, inside the first fruit, so lifting there cuts nothing. The swipe that
    // follows elsewhere must not finish it either.
    swipe({{200, 500}, {350, 500}, {450, 500}});
    swipe({{200, 100}, {300, 100}});
    EXPECT_EQ(cuts, 0);
    // Crosses both fruits in one stroke, and the knife is spent on the first.
    swipe({{200, 500}, {400, 500}, {620, 500}, {900, 500}});
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(CutterTest, ATouchOnAFruitDragsItAndNothingIsCutMeanwhile) {
    const auto held = fruitAt({300, 500}), other = fruitAt({900, 500});
    down({300, 500}, 1);
    move({400, 200}, 1);
    swipe({{900, 300}, {900, 500}, {900, 700}});
    engine.advance(1s);
    EXPECT_NEAR(distance(held->position, {400, 200}), 0, 2);
    EXPECT_TRUE(other);
    // Not even the slash may be heard while a fruit is held.
    EXPECT_TRUE(sounds.empty());

    held->remove();
    swipe({{900, 300}, {900, 500}, {900, 700}});
    EXPECT_FALSE(other) << "a fruit that goes while it is held frees the knife";
}

TEST_F(CutterTest, ARestingHandDoesNotSpoilASwipe) {
    fruitAt({600, 500});
    down({50, 900}, 1);
    down({400, 500});
    move({550, 500});
    // The other hand shifts by 2 in the middle of the swipe, which must not be mistaken for the
    // swiping finger's path.
    move({52, 900}, 1);
    EXPECT_EQ(cuts, 0);
    move({800, 500});
    EXPECT_EQ(cuts, 1);
}

TEST_F(CutterTest, AFingerThatLandsOnAFruitDoesNotSpoilASwipeEither) {
    fruitAt({600, 500});
    fruitAt({1000, 200});
    down({400, 500});
    move({550, 500});
    // The swipe is already inside the first fruit when the second finger takes hold of another.
    // Unlike a swipe begun while a fruit is held, it keeps its right to cut.
    down({1000, 200}, 1);
    move({800, 500});
    EXPECT_EQ(cuts, 1);
}

TEST_F(CutterTest, OfTwoFingersAcrossOneFruitTheFirstOutCutsAndTheOtherFindsItGone) {
    juice = Color::hex(0xd83535);
    fruitAt({600, 500});
    down({400, 450});
    move({560, 450});
    down({400, 550}, 1);
    move({560, 550}, 1);
    // Finger 1 leaves first and makes the cut. The default finger entered the same fruit, which no
    // longer exists when it leaves in turn, so the count stays at 1.
    move({800, 550}, 1);
    ASSERT_EQ(cuts, 1);
    move({300, 100});
    up({300, 100});
    up({800, 550}, 1);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(all().size(), 2U);
}

TEST_F(CutterTest, AnOutlineInPixelStepsIsCutAsAFewCornersAndItsBodyTakesEightOfThem) {
    // The picture's disc, stepped at every pixel as a trace finds it, and drawn at a third of its size.
    Outline stepped;
    for (int step = 0; step < 800; ++step) {
        const Vec2 on = Vec2{105, 115} + Vec2{100, 0}.rotated(360.0 * step / 800);
        // Neighbouring steps are about 628 / 800 = 0.79 pixels apart, so some round to the same
        // corner and are dropped.
        if (const Vec2 corner{std::round(on.x), std::round(on.y)};
            stepped.empty() || corner != stepped.back())
            stepped.push_back(corner);
    }
    const auto fruit = fruitAt({600, 500}, {.vertices = stepped, .polygonScale = 0.35});
    Outline normalized = stepped;
    normalizePolygon(normalized, 0.35);
    // The fruit keeps its complete ring of points, and the drawn outline and the eight-point body
    // are each reduced from it.
    EXPECT_EQ(*fruit->pPolygonVertices, normalized);
    EXPECT_EQ(fruit->bodyShape(), simplifyPolygon(normalized, 8));
    const Outline& outline = fruit->outline();
    EXPECT_LT(outline.size(), stepped.size() / 4) << "drawn with fewer corners";
    EXPECT_EQ(fruit->size(), boundsOf(normalized).size()) << "and laid over the bounds of them all";
    // At scale 0.35 the radius of 100 becomes 35, so the area is about 3848; dropping corners may
    // cost a fiftieth of it, about 77.
    EXPECT_NEAR(signedArea(outline), kPi * 35 * 35, kPi * 35 * 35 / 50);

    ASSERT_TRUE(cutter->splitItem(*fruit, {600, 0}, {600, 1000}));
    const auto pieces = all();
    ASSERT_EQ(pieces.size(), 2U);
    // Two halves cut from the full ring lose almost nothing. Cutting the simplified outline
    // instead would lose more with each further cut.
    EXPECT_NEAR(signedArea(pieces[0]->ring()) + signedArea(pieces[1]->ring()), signedArea(normalized), 1);
    for (const auto& piece : pieces) {
        const Outline& vertices = *piece->pPolygonVertices;
        EXPECT_GT(vertices.size(), stepped.size() / 3) << "cut from every point of the fruit's";
        EXPECT_EQ(vertices.back(), vertices.front()) << "closed";
        EXPECT_LT(piece->outline().size(), vertices.size() / 4);
        EXPECT_NEAR(signedArea(piece->outline()), signedArea(piece->ring()), signedArea(piece->ring()) / 100);
        EXPECT_EQ(piece->bodyShape(), simplifyPolygon(vertices, 8));
        // Eight of its points at an even stride, which cover only so much of a half of a disc.
        EXPECT_GT(signedArea(piece->bodyShape()), 0.7 * signedArea(piece->outline()));
    }
}

TEST_F(CutterTest, ASliverFliesOffAndIsRemoved) {
    // The disc's top is at y = 400, so the cut takes off a cap 4 high and leaves about 196. The
    // two points are only 1 apart and far to the left, which shows that they define an endless
    // line and not a segment.
    cutter->splitItem(*fruitAt({600, 500}), {0, 404}, {1, 404});
    EXPECT_EQ(all().size(), 2U);
    // After 800 ms the sliver must be gone, while the large piece stays.
    engine.advance(800ms);
    ASSERT_EQ(all().size(), 1U);
    EXPECT_GT(all()[0]->size().height, 190);
}

TEST_F(CutterTest, ThePictureStaysInPlaceThroughManyCutsWithNoLineAlongThem) {
    view->addAt<Rect>({600, 500}, Size{440, 440}, kBlack);
    fruitAt({600, 500}, {.polygonScale = 1.5})->rotation = 30;
    const Bitmap before = engine.renderer().capture(*view);
    // Makes six rounds, from 0 to 175 degrees. The division is a whole-number one, so the cuts
    // pass through x = 560, 577, 595, 612, 630 and 647. The engine is not advanced in between,
    // which keeps the pieces in place for the comparison.
    for (int angle = 0; angle < 180; angle += 35)
        for (const auto& piece : all())
            cutter->splitItem(*piece, {560 + angle / 2, 500},
                              Vec2{560 + angle / 2, 500} + Vec2{1, 0}.rotated(angle));
    ASSERT_GT(cuts, 10);

    const Bitmap after = engine.renderer().capture(*view);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    // Neither the fruit nor the board has any blue in it, so a line of any colour but theirs would show.
    int lined = 0, changed = 0;
    for (std::size_t red = 0; red < after.pixels.size(); red += 4) {
        // Differences of up to 4 in a channel are accepted as rounding in drawing.
        const auto differs = [&](std::size_t i) { return std::abs(after.pixels[i] - before.pixels[i]) > 4; };
        lined += after.pixels[red + 2] > 0;
        changed += differs(red) || differs(red + 1);
    }
    EXPECT_EQ(lined, 0);
    // The pieces still touch, and meet without a seam; only where a cut reaches the rim may a pixel differ.
    EXPECT_LT(changed, 60);
}

TEST_F(CutterTest, PiecesThatStillTouchShowNoSeamAndPartedOnesShowTheBoard) {
    // The board is white and the fruit has no blue in it, so the board seen through a seam shows as blue.
    view->addAt<Rect>({600, 500}, Size{440, 440}, kWhite);
    const auto fruit = fruitAt({600, 500}, {.polygonScale = 1.5});
    fruit->rotation = 20;
    const auto blueAt = [](const Bitmap& picture, Vec2 at) {
        // Each pixel takes four bytes with blue at offset 2; at() throws if the point lies outside
        // the picture.
        return picture.pixels.at(4 * (std::lround(at.y) * picture.width + std::lround(at.x)) + 2);
    };
    const Bitmap whole = engine.renderer().capture(*view);
    const Vec2 along = Vec2{1, 0}.rotated(35);
    ASSERT_TRUE(cutter->splitItem(*fruit, {600, 500}, Vec2{600, 500} + along));

    const Bitmap cut = engine.renderer().capture(*view);
    ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
    int paler = 0;
    // Counts pixels that gained more than 2 in blue, as white showing through a gap would.
    for (std::size_t blue = 2; blue < cut.pixels.size(); blue += 4)
        paler += cut.pixels[blue] > whole.pixels[blue] + 2;
    EXPECT_EQ(paler, 0);

    engine.advance(500ms);
    const Bitmap parted = engine.renderer().capture(*view);
    // Turns a stage position into one within the capture, which starts at the top left of the
    // view's bounds. With the 440 wide board setting those bounds, this is (220, 220).
    const Vec2 middle = Vec2{600, 500} - view->contentBounds().topLeft();
    EXPECT_EQ(blueAt(whole, middle), 0);
    EXPECT_EQ(blueAt(parted, middle), 255) << "the pieces have drifted apart";
}

TEST_F(CutterTest, SplashesAndStreaksClearAwayAndNoneOutlivesTheCutter) {
    juice = Color::hex(0xd83535);
    // The five fruits are 200 wide and 240 apart, so no swipe touches a neighbour, and five cuts
    // give five emitters and five slashes.
    for (int x = 150; x < 1200; x += 240) {
        fruitAt({x, 500});
        swipe({{x, 300}, {x, 450}, {x, 550}, {x, 700}});
    }
    EXPECT_EQ(all<Emitter>().size(), 5U);
    EXPECT_FALSE(all<Image>().empty());
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("cookjam/sound/splat")));
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("cookjam/sound/slash")).Times(5));
    engine.advance(2s);
    EXPECT_TRUE(all<Image>().empty());
    // The trail is the last child of the stage and stays there between swipes; once the streak has
    // faded it has no bounds.
    EXPECT_FALSE(stage.children().back()->localBounds()) << "the streak is still there";

    const auto trail = stage.children().back();
    // A new swipe gives the trail bounds again, so it is visibly in use when the cutter is
    // destroyed and must go with it.
    down({10, 10});
    move({200, 10});
    EXPECT_TRUE(trail->localBounds());
    cutter.reset();
    EXPECT_FALSE(trail);
}

TEST_F(CutterTest, AClearPictureIsRefusedByName) {
    const File clear{"clear.png", Directory::Temporary};
    // A single pixel with zero alpha leaves no shape to cut, so creating the fruit has to throw
    // with the file's name in the message.
    ASSERT_TRUE(engine.files().write(clear, encodePng({1, 1, {0, 0, 0, 0}})));
    EXPECT_THAT([&] { view->add<Sliceable>(clear); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("clear.png")));
}

} // namespace
} // namespace daybook
