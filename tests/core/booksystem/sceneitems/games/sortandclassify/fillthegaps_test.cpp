/*
 * Plays the sorting game of the book "sunset" with simulated fingers and checks where pieces come
 * to rest and which events the game reports. Most tests enter through enterFirstPuzzle, which
 * fixes the order of play so that coordinates can be written out, and then drop pieces with carry.
 * Recording starts after entry, so the compared lists hold just what the drops caused. Drops are
 * judged one by one, or all together on a press once a check button is added to the XML.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/libs/instructions/hint.hpp"
#include "support/play/pictures.hpp"
#include "support/play/rounds.hpp"
#include "support/play/sorting.hpp"

namespace daybook::sortandclassify {
namespace {

using testing::ElementsAre;

class SortingTest : public BookGameTest {
protected:
    SortingTest() : BookGameTest("sunset") {}

    /// The first puzzle, whose cow and hen belong at (125, 515) and (305, 515).
    void enterFirstPuzzle(const Change& change = [](XmlNode) {}) {
        // The property is set before change runs, so a test's own change has the last word.
        enterChanged("sorting", [&](XmlNode game) {
            game.setProperty("random", "0");
            change(game);
        });
    }

    static XmlNode piecesOf(const XmlNode& game) {
        return game.child("puzzles").child("puzzle").child("pieces");
    }

    void carry(const std::string& piece, Vec2 onStage) {
        // The point is given in the space of the piece's parent, the one that position uses, and
        // turned into content coordinates for the finger. So what goes into carry can be compared
        // with what placeOf returns.
        drag(piece, find(piece)->parent()->localToContent(onStage));
        wait(500ms);
    }

    Vec2 placeOf(const std::string& piece) { return find(piece)->position; }
};

TEST_F(SortingTest, IsWonAfterAWrongHomeAndReplayed) {
    enterGame("sunset", "sorting");
    EXPECT_TRUE(heard("speech/en/sorting.mp3"));
    recordEvents();
    const auto piece = piecesAway(*this).at(0);
    const Vec2 start = piece->position;
    drag(piece, "base");
    wait(500ms);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    EXPECT_LT(distance(piece->position, start), 0.01);
    EXPECT_NEAR(piece->scale.x, 0.9, 0.001);

    playSorting(*this);
    EXPECT_EQ(std::ranges::count(events, "gameOK"), 3 * 5);
    EXPECT_TRUE(isCompleted("sunset", "sorting"));
    EXPECT_FALSE(isCompleted("sunset", "recycling"));
    pressReplay();
    wait(400ms);
    EXPECT_EQ(picturesBelow(*this, "books/sunset/sorting/").size(), 6U);
    EXPECT_EQ(findAll<Hint>().size(), 1U);
    playSorting(*this);
}

TEST_F(SortingTest, ADropIsJudgedByTheFirstAreaThatItTouchesAndIsFinal) {
    enterFirstPuzzle();
    recordEvents();
    // Whale and cow are let go at the same point with opposite verdicts, and the cow then settles
    // at its own place, well away from the drop. The area decides here, not the distance to a
    // place.
    carry("whale.png", {450, 400});
    carry("cow.png", {450, 400});
    EXPECT_EQ(placeOf("cow.png"), Vec2(125, 515));
    EXPECT_TRUE(findAll<Hint>().empty());
    carry("cow.png", {700, 400});
    EXPECT_EQ(placeOf("cow.png"), Vec2(125, 515));
    EXPECT_THAT(events, ElementsAre("gameKO", "gameOK"));
    expectSilenceAfterLeaving();
}

TEST_F(SortingTest, APieceLetGoJustAfterAWrongOneGoesBackToo) {
    enterFirstPuzzle();
    recordEvents();
    const Vec2 start = placeOf("hen.png");
    down("hen.png", 1);
    // Finger 1 holds the hen while the default finger makes the mistake. The hen's release then
    // gets no verdict of its own, hence a single gameKO.
    move(screenCenter(), 2, 1);
    drag("cow.png", screenCenter());
    up(1);
    wait(500ms);
    EXPECT_EQ(placeOf("hen.png"), start);
    EXPECT_THAT(events, ElementsAre("gameKO"));
}

TEST_F(SortingTest, WithACheckButtonPiecesSnapAnywhereAndOnlyMisplacedOnesGoBack) {
    enterFirstPuzzle([](XmlNode game) {
        const char* button = R"(<checkbutton left="666" top="300">checkbutton.png</checkbutton>)";
        game.addChild(ParseXmlText(button, "test.xml").child("checkbutton"));
        keepOnly(piecesOf(game), [](const XmlNode& item) { return item.number("left", 0) < 600; });
    });
    recordEvents();
    const Vec2 henStart = placeOf("hen.png");

    carry("cow.png", {150, 400});
    // The hen is 75 from the cow's place and 105 from the free one at (305, 515). It goes back
    // rather than take the second nearest.
    carry("hen.png", {200, 515});
    EXPECT_EQ(placeOf("hen.png"), henStart) << "the nearest place is taken";
    // From (575, 505) this drop is about 210 away and the next about 190, so the reach ends
    // between the two.
    carry("hen.png", {785, 515});
    EXPECT_EQ(placeOf("hen.png"), henStart) << "out of reach";
    carry("hen.png", {765, 515});
    EXPECT_EQ(placeOf("hen.png"), Vec2(575, 505));
    pressCheckButton(*this);
    EXPECT_EQ(placeOf("cow.png"), Vec2(125, 515));
    EXPECT_EQ(placeOf("hen.png"), henStart);

    // Picking the hen up again must not empty the place that it was sent back from.
    carry("whale.png", {305, 515});
    // The whale frees the hen's place by moving on to the one that the hen had before the check.
    // If the hen still counted as its owner, lifting it would clear the whale's place and the
    // second check would fail.
    carry("whale.png", {575, 505});
    carry("hen.png", {305, 515});
    pressCheckButton(*this);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameIterationOK"));
    EXPECT_TRUE(heard("allhome.mp3"));
}

TEST_F(SortingTest, ReportsBadData) {
    const auto withFirstPiece = [](const std::string& name, const std::string& value) -> Change {
        // Captures by copy, so the returned change owns its strings.
        return [=](XmlNode game) {
            game.setProperty("random", "0");
            piecesOf(game).child("item").setProperty(name, value);
        };
    };
    expectEachReported("sorting", {{"no puzzle", without("puzzles")},
                                   {"droparea 4", withFirstPiece("droparea", "4")},
                                   {"originaltop", withFirstPiece("originaltop", "")}});
}

} // namespace
} // namespace daybook::sortandclassify
