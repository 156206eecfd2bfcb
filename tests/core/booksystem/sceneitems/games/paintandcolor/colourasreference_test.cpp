/*
 * Plays the night book's colouring game, where a drawing is painted after a model and the check
 * button judges it. The tests read the wanted colours from the model on the screen, so they hold
 * for whichever drawing comes up; area numbers mean the same area in both. enterWith forces one
 * particular drawing, and two tests replace its file with hand-written XML. A failed check clears
 * the wrong areas to white, and later steps build on that.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/libs/instructions/tap.hpp"
#include "support/play/paintandcolor.hpp"

#include <set>

namespace daybook::paintandcolor {
namespace {

class PaintAndColorTest : public BookGameTest {
protected:
    PaintAndColorTest() : BookGameTest("night") {}

    void enterWith(const std::string& id) {
        enterChanged("paintandcolor", [&](XmlNode game) {
            // Gives every entry the same id, so the choice of drawing no longer matters.
            for (XmlNode entry : game.child("drawings").children())
                entry.setProperty("id", id);
        });
    }

    Vec2 hintPlace() { return findAll<TapHint>().at(0)->localToContent(); }
    bool showsHint() { return !findAll<TapHint>().empty(); }
    Color colorOf(std::size_t area) { return drawingToColor(*this)->pAreas.at(area)->fill.color; }
    Color modelColorOf(std::size_t area) {
        return findAll<PaintedDrawing>().at(0)->pAreas.at(area)->fill.color;
    }

    void check() {
        tap("checkbutton");
        wait(700ms);
    }
};

TEST_F(PaintAndColorTest, IsPlayedToItsEndAndReplayed) {
    enterGame("night", "paintandcolor");
    EXPECT_TRUE(heard("speech/en/paintandcolor.mp3"));
    // No paint has been picked yet, so the tap must leave the area white.
    tapArea(*this, 0);
    EXPECT_EQ(colorOf(0), kWhite);

    copyTheModel(*this);
    EXPECT_EQ(hintPlace(), centerOf("checkbutton"));
    // Paints area 1 in area 0's colour to spoil a finished picture. The check keeps the right area
    // and clears the wrong one.
    pickPaint(*this, modelColorOf(0));
    tapArea(*this, 1);
    check();
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_EQ(colorOf(0), modelColorOf(0));
    EXPECT_EQ(colorOf(1), kWhite);

    playPaintAndColor(*this);
    EXPECT_TRUE(isCompleted("night", "paintandcolor"));

    pressReplay();
    EXPECT_EQ(colorOf(0), kWhite);
    EXPECT_EQ(findAll<TapHint>().size(), 1U);
    copyTheModel(*this);
    tap("checkbutton");
    expectSilenceAfterLeaving();
}

TEST_F(PaintAndColorTest, AllSevenDrawingsComeUpAndCanBeFinished) {
    enterChanged("paintandcolor", [](XmlNode game) { game.setProperty("iterations", "7"); });
    std::set<std::string> seen;
    // Declared after `seen`, so it is destroyed before the set that its callback writes to.
    // Collecting names on each frame records every drawing without stepping into
    // playPaintAndColor.
    Owner watcher(engine());
    watcher.onFrame([&] { seen.insert(drawingToColor(*this)->name); });
    playPaintAndColor(*this);
    EXPECT_EQ(seen.size(), 7U);
}

TEST_F(PaintAndColorTest, FollowingTheHandPaintsTheFirstAreaRightInEveryDrawing) {
    // The string_view leaves out the literal's closing null character, which a loop over the bare
    // literal would visit as an eighth number.
    for (const char number : std::string_view("1234569")) {
        SCOPED_TRACE(number);
        enterWith(std::string("drawing") + number);
        // The hint's place is read anew for each tap: it points to a paint first and to the area
        // after that.
        tap(hintPlace());
        tap(hintPlace());
        EXPECT_EQ(colorOf(0), modelColorOf(0));
        EXPECT_FALSE(showsHint());
        pressBackButton();
    }
}

TEST_F(PaintAndColorTest, APaintSpringsBackWhenLetGoDuringACheckAndLiesStillOnceChosen) {
    enterGame("night", "paintandcolor");
    const auto paint = findAll("paint.png").at(0);
    tap("checkbutton");
    // Pressed while the check is under way and released after its verdict, the paint must regain
    // its size without becoming the chosen one.
    down(paint);
    waitForSound("gamewrong.mp3");
    up();
    wait(1100ms);
    EXPECT_EQ(paint->parent()->scale, Vec2(1, 1));
    EXPECT_FALSE(shows("paint_selected.png"));

    tap(paint);
    wait(1100ms);
    down(paint);
    EXPECT_TRUE(shows("paint_selected.png"));
    EXPECT_EQ(paint->parent()->scale, Vec2(1, 1));
}

// The area in this drawing names no colour, so red on it fails the first check. That check turns
// it white again, and the second one passes with nothing painted in between.
TEST_F(PaintAndColorTest, AnAreaWithoutAColourIsRightOnlyWhileItIsWhite) {
    writeResource("books/night/paintandcolor/drawings/drawing1.xml", R"(<drawing width="640" height="640">
        <areas><area>paintandcolor/drawings/drawing1/sun.png</area></areas>
        <base>paintandcolor/drawings/drawing1/lines.png</base>
        <palette><color value="#ff0000"/></palette></drawing>)");
    enterWith("drawing1");
    pickPaint(*this, Color::hex(0xff0000));
    tapArea(*this, 0);
    check();
    EXPECT_FALSE(heard("yeey.mp3"));
    check();
    EXPECT_TRUE(heard("yeey.mp3"));
}

TEST_F(PaintAndColorTest, BadDrawingFilesAreReported) {
    // Builds a drawing with one area that asks for the given colour number and a palette of the
    // given size. Its pictures exist, so the numbers are the fault that gets reported.
    const auto drawing = [](int color, int paletteSize) {
        std::string palette;
        for (int i = 0; i < paletteSize; ++i)
            palette += R"(<color value="#ff0000"/>)";
        return fmt::format(
            R"(<drawing width="9" height="9"><areas><area color="{}">trace/goal.png</area></areas>
                              <base>trace/goal.png</base><palette>{}</palette></drawing>)",
            color, palette);
    };
    // In turn: a wrong root element, colour 3 from a palette of two, and a palette of seven
    // colours, which is too many.
    const std::pair<std::string, const char*> cases[] = {{"<sketch/>", "drawing1.xml is missing or holds no"},
                                                         {drawing(3, 2), "colour 3"},
                                                         {drawing(1, 7), "7 colours"}};
    for (const auto& [text, complaint] : cases) {
        writeResource("books/night/paintandcolor/drawings/drawing1.xml", text);
        engine().log().silenced = false;
        // Emptied for each case, so that the count at the end of the loop covers this case alone.
        logLines.clear();
        enterWith("drawing1");
        check();
        expectErrorAndWayBack("paintandcolor", complaint);
        // The comparison counts as 1 or 0: exactly one such line for the wrong root element, and
        // none for the other two cases.
        EXPECT_EQ(std::ranges::count(logLines, "Object XML is empty"), text == "<sketch/>");
    }
}

} // namespace
} // namespace daybook::paintandcolor
