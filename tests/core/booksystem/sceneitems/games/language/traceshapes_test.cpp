/*
 * Plays the night book's trace game with pointer input and checks the sounds, pictures and hint
 * that answer it. One test runs the shipped data; the others change the game's XML or its shape
 * files before entering, which fixes the shapes and their order so that each wait can name the
 * picture it expects. The last two tests cover editing mode, which writes shape files, and the
 * reports for damaged ones.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/trace.hpp"

namespace daybook::language {
namespace {

class TraceTest : public BookGameTest {
protected:
    TraceTest() : BookGameTest("night") {}

    // Joins the shape ids in document order without a separator, so a puzzle with the shapes A, B
    // and C is spelled "ABC".
    static std::string spelling(const XmlNode& puzzle) {
        std::string ids;
        for (const XmlNode& shape : puzzle.children("shape"))
            ids += shape.requireAttribute("id");
        return ids;
    }

    void enterWith(const std::string& shapes) {
        enterChanged("trace", [&](XmlNode game) {
            keepOnly(game.child("puzzles"),
                     [&](const XmlNode& puzzle) { return spelling(puzzle) == shapes; });
        });
    }

    bool showsHint() { return !findAll<Hint>().empty(); }
};

TEST_F(TraceTest, IsPlayedToItsEndAndReplayed) {
    enterGame("night", "trace");
    EXPECT_TRUE(heard("speech/en/trace.mp3"));
    wait(600ms);
    EXPECT_TRUE(showsHint());
    snap("start");

    const Bounds box = find("traceableshape")->contentBounds();
    // Ends two units inside the corner at xMin and yMax, still within the shape's bounds but off
    // its guide, which must sound the error and take the hint away.
    drag(activeGuidePoint(*this), Vec2{box.xMin + 2, box.yMax - 2});
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_FALSE(showsHint());
    snap("strayed");
    wait(1100ms);

    playTrace(*this);
    EXPECT_TRUE(isCompleted("night", "trace"));

    pressReplay();
    wait(600ms);
    EXPECT_TRUE(showsHint());
    EXPECT_EQ(findAll<TraceableShape>().size(), 1U);
    EXPECT_FALSE(shows("finished"));
    traceShape(*this);
    expectSilenceAfterLeaving();
}

TEST_F(TraceTest, EveryCapitalAndDigitCanBeTracedAndIsNamed) {
    // 26 letters and 10 digits make up the 36 iterations set below; with random at 0 the loop
    // expects them in the order written here.
    const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    enterChanged("trace", [](XmlNode game) {
        game.setProperty("random", "0");
        game.setProperty("iterations", "36");
    });
    for (const char id : all) {
        SCOPED_TRACE(id);
        waitFor(fmt::format("placeholder{}.png", id));
        takeSounds();
        traceShape(*this);
        ASSERT_FALSE(heard("gamewrong.mp3"));
        ASSERT_TRUE(shows("finished"));
        EXPECT_EQ(centerOf("finished"), centerOf(findEvenHidden("traceableshape")));
        // Digits precede letters in ASCII, so '7' gives number7.mp3 and 'Q' gives letter_q.mp3.
        // std::tolower returns an int, which would be printed as 113 without the :c.
        waitForSound(id <= '9' ? fmt::format("number{}.mp3", id)
                               : fmt::format("letter_{:c}.mp3", std::tolower(id)));
    }
}

TEST_F(TraceTest, ASequenceLeavesARowOfResultsUntilTheNextPuzzle) {
    enterWith("ABC");
    std::vector<Vec2> places;
    for (const std::string id : {"A", "B", "C"}) {
        waitFor("placeholder" + id + ".png");
        wait(600ms);
        EXPECT_TRUE(showsHint());
        EXPECT_FALSE(heard("yeey.mp3"));
        traceShape(*this);
        places.push_back(centerOf("placeholders/" + id + ".png"));
    }
    EXPECT_EQ(places[1] - places[0], Vec2(66, 52));
    EXPECT_EQ(places[2] - places[1], Vec2(66, 52));
    waitForSound("letters_abc.mp3", 300ms);

    waitFor("placeholderA.png");
    wait(600ms);
    EXPECT_FALSE(shows("placeholders/B.png"));
    EXPECT_FALSE(showsHint());
}

TEST_F(TraceTest, EditingModeGoesThroughThePuzzleAndWritesEachShape) {
    enterWith("123");
    auto& game = gameItem<TraceShapes>();
    // The game has already been entered when the flag is set, so startGame is called again to
    // begin in editing mode.
    game.pEditingMode = true;
    game.startGame();
    engine().log().silenced = false;
    for (const std::string id : {"1", "2", "3"}) {
        EXPECT_FALSE(activeGuidePoint(*this));
        const auto shape = find("traceableshape");
        tap(shape);
        tap(shape->localToContent(TraceStyle{}.finishButton));
        EXPECT_TRUE(readDocument(id + ".json"));
    }
    EXPECT_THAT(logLines, testing::Contains("All Shapes created."));
}

TEST_F(TraceTest, BadShapeFilesAreReported) {
    // The cases get further into loading one by one: text that does not parse, no paths at all, an
    // empty list, an empty path, and finally good paths with a missing picture.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "L.json is missing or unreadable"},
        {R"({"mask": "maskL.png"})", "L.json is damaged"},
        {R"({"mask": "maskL.png", "paths": []})", "no paths"},
        {R"({"mask": "maskL.png", "paths": [[]]})", "a path without points"},
        {R"({"mask": "gone.png", "paths": [[{"x": 0, "y": 0}]]})", "gone.png"}};
    for (const auto& [text, complaint] : cases) {
        writeResource("books/night/trace/shapes/L.json", text);
        enterWith("L");
        expectErrorAndWayBack("trace", complaint);
    }
}

} // namespace
} // namespace daybook::language
