/*
 * Tests the series game of the day book, where pieces are dragged onto wagons to continue a
 * repeating pattern. drawPattern is checked alone by drawing many patterns and comparing the set
 * of them. The game tests let solveSeries work out the moves still to be made, in order, and then
 * follow, reorder or misplace those moves. Since a piece counts at the next free position and
 * nowhere else, the order of the drags matters.
 */
#include "core/booksystem/sceneitems/games/maths/series.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/series.hpp"

#include <set>

namespace daybook::maths {
namespace {

using testing::ElementsAre;

TEST(Pattern, EndsWithAnotherItemWhereItCan) {
    using Patterns = std::set<std::vector<int>>;
    const struct {
        int items, shortest, longest;
        Patterns patterns;
    } cases[] = {
        {2, 1, 3, {{0, 1}, {1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}}},
        {3, 2, 1, {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}},
        {1, 2, 2, {{0, 0}}},
        {2, 1, 1, {{0}, {1}}},
    };
    Random random;
    for (const auto& each : cases) {
        Patterns drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(maths::drawPattern(random, each.items, each.shortest, each.longest));
        // Equality of the sets catches a pattern that is never drawn as well as one that should
        // not be.
        EXPECT_EQ(drawn, each.patterns);
    }
}

class SeriesTest : public BookGameTest {
protected:
    SeriesTest() : BookGameTest("day") {}

    std::vector<SeriesMove> begin() {
        enterGame("day", "series");
        recordEvents();
        return solveSeries(*this);
    }
    // Compares places rather than pictures: if the first source lies where the right piece is
    // taken from, the second is the wrong one.
    Vec2 sourceOtherThan(Vec2 source) {
        const Vec2 first = centerOf("sourceItemImage1");
        return first == source ? centerOf("sourceItemImage2") : first;
    }
};

TEST(SeriesPatternLength, IsBoundedWhateverThePuzzleAsks) {
    Random random;
    EXPECT_LE(maths::drawPattern(random, 3, 2, 2'000'000'000).size(), 1000U);
}

TEST_F(SeriesTest, IsPlayedPastAWrongPieceToItsEndAndAgain) {
    const SeriesMove next = begin().front();
    EXPECT_TRUE(heard("en/series.mp3"));
    drag(sourceOtherThan(next.source), next.wagon);
    wait(500ms);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    EXPECT_FALSE(shows("creator"));
    playSeries(*this);
    EXPECT_TRUE(isCompleted("day", "series"));

    pressReplay();
    EXPECT_FALSE(shows("creator"));
    playSeries(*this);
}

TEST_F(SeriesTest, TakesPiecesOnlyAtTheNextPositionAndKeepsThem) {
    const auto moves = begin();
    ASSERT_EQ(moves.size(), 3u);
    // The second move comes too early and is ignored. The next drag has the right piece, but 76
    // units off the wagon is out of reach, whereas 74 below is accepted.
    drag(moves[1].source, moves[1].wagon);
    drag(moves[0].source, moves[0].wagon - Vec2{0, 76});
    wait(300ms);
    EXPECT_FALSE(shows("creator"));
    EXPECT_THAT(events, ElementsAre());

    drag(moves[0].source, moves[0].wagon - Vec2{0, 74});
    wait(200ms);
    drag("creator", screenCenter());
    // The placed piece has not followed the drag: its lower edge is still 22 units below the
    // wagon's point.
    EXPECT_NEAR(find("creator")->contentBounds().yMax, moves[0].wagon.y + 22, 0.01);
    drag(moves[1].source, moves[1].wagon);
    drag(moves[2].source, moves[2].wagon);
    EXPECT_THAT(events, ElementsAre("gameOK", "gameOK", "gameIterationOK"));
}

TEST_F(SeriesTest, TheHintShowsARightMove) {
    const SeriesMove next = begin().front();
    const auto hint = waitFor("draghint");
    // Waiting for the wagon first means the hand must come back to the source, not merely start
    // there.
    for (const Vec2 end : {next.wagon, next.source})
        waitUntil([&] { return distance(hint->localToContent(), end) < 5; }, 3s);
}

TEST_F(SeriesTest, APieceStillHeldWhenTheRowIsFullGoesHome) {
    const auto moves = begin();
    down(moves[0].source, 1);
    move(screenCenter() - Vec2{0, 200}, 2, 1);
    for (const SeriesMove& each : moves)
        drag(each.source, each.wagon);
    up(1);
    wait(300ms);
    // One piece per move is left, so the extra one held by pointer 1 has not stayed behind.
    EXPECT_EQ(findAll("creator").size(), moves.size());
    expectSilenceAfterLeaving();
}

TEST_F(SeriesTest, LeavesAPieceToTheChildWhateverTheDataSays) {
    enterChanged("series", [](XmlNode game) {
        for (const auto& [name, value] :
             {std::pair{"serielength", "99"}, {"min", "1"}, {"max", "1"}, {"numpiecesatstart", "99"}})
            withFirstPuzzle(name, value)(game);
    });
    recordEvents();
    const auto moves = solveSeries(*this);
    ASSERT_EQ(moves.size(), 1u);
    drag(moves[0].source, moves[0].wagon);
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

TEST_F(SeriesTest, ReportsBadData) {
    expectEachReported(
        "series", {{"seriespositions", without("seriespositions")}, {"\"min\"", withFirstPuzzle("min", "")}});
}

} // namespace
} // namespace daybook::maths
