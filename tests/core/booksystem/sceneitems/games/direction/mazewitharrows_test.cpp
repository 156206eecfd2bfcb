#include "core/booksystem/sceneitems/games/direction/mazewitharrows.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/trafficlights.hpp"

namespace daybook::direction {
namespace {

using Direction = Maze::Direction;

bool leadsToExit(const Maze& maze, Maze::Place from, std::vector<Maze::Place>& seen) {
    if (!maze.contains(from) || std::ranges::count(seen, from) > 0)
        return false;
    seen.push_back(from);
    return from == maze.exit() || std::ranges::any_of(Maze::kDirections, [&](Direction side) {
               return maze.isOpen(from, side) && leadsToExit(maze, from.next(side), seen);
           });
}

void expectWellFormed(const Maze& maze) {
    std::vector<Maze::Place> seen;
    EXPECT_TRUE(leadsToExit(maze, {1, 1}, seen));
    EXPECT_TRUE(maze.isOpen({1, 1}, Direction::East));
    for (const Maze::Place place : maze.places()) {
        EXPECT_TRUE(
            std::ranges::any_of(Maze::kDirections, [&](auto side) { return maze.isOpen(place, side); }));
        for (const Direction side : Maze::kDirections) {
            const Maze::Place next = place.next(side);
            const bool isExit = place == maze.exit() && side == Direction::East;
            EXPECT_EQ(maze.isOpen(place, side),
                      maze.contains(next) ? maze.isOpen(next, *next.directionTo(place)) : isExit);
        }
    }
}

TEST(MazeGeneration, EndsForEverySizeWithTheLongestPathThatItNeedsOrFinds) {
    struct Case {
        int rows;
        int columns;
        int shortestPath;
    };
    Log log;
    log.silenced = true;
    Random random;
    for (const auto& [rows, columns, shortestPath] :
         {Case{5, 5, 8}, {3, 5, 8}, {2, 2, 2}, {6, 2, 2}, {2, 3, 4}, {2, 150, 150}}) {
        SCOPED_TRACE(fmt::format("{} x {}", rows, columns));
        for (int i = 0; i < 10; ++i) {
            const Maze maze = Maze::generate(rows, columns, random, log);
            EXPECT_GE(maze.pathLength(), shortestPath);
            expectWellFormed(maze);
        }
    }
}

class TrafficLightsTest : public BookGameTest {
protected:
    TrafficLightsTest() : BookGameTest("sunset") {}

    void begin() {
        enterGame("sunset", "trafficlights");
        pressPlayButton();
        recordEvents();
    }

    /// Counted row by row from 0, five to a row.
    std::vector<int> litCells() {
        std::vector<int> lit;
        for (int cell = 0; const auto& image : findAll("cell.png")) {
            if (image->alpha == 1)
                lit.push_back(cell);
            ++cell;
        }
        return lit;
    }
};

TEST_F(TrafficLightsTest, IsDrivenToItsEndAndReplayed) {
    enterGame("sunset", "trafficlights");
    EXPECT_TRUE(heard("speech/en/trafficlights.mp3"));
    playTrafficLights(*this);
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_TRUE(isCompleted("sunset", "trafficlights"));

    pressReplay();
    pressPlayButton();
    EXPECT_EQ(findAll("walker").size(), 1);
    EXPECT_TRUE(shows("taphint"));
    for (const Vec2 junction : routeOnScreen(*this)) {
        wait(350ms);
        tap(junction);
    }
    EXPECT_FALSE(shows("object"));
    expectSilenceAfterLeaving();
}

TEST_F(TrafficLightsTest, OnlyNeighboursAreLitAndTakeTaps) {
    begin();
    const auto cells = findAll("cell.png");
    EXPECT_EQ(cells.front()->localToContent(), find("game")->localToContent(Vec2{290 - 666, 352 - 480}))
        << "the town's first junction";
    EXPECT_EQ(litCells(), (std::vector{1, 5}));
    for (const int cell : {0, 2, 6})
        tap(cells[cell]);
    EXPECT_THAT(events, testing::Not(testing::Contains(testing::StartsWith("game"))));

    tap(cells[1]);
    tap(cells[0]);
    wait(400ms);
    EXPECT_EQ(find("walker")->position, cells[1]->position) << "a tap on the move is ignored";
    EXPECT_EQ(litCells(), (std::vector{0, 2, 6}));
    EXPECT_FALSE(shows("taphint"));
}

TEST_F(TrafficLightsTest, AHedgeTurnsTheWalkerBackAndLocksInputForAMoment) {
    begin();
    std::vector<std::string> expected;
    for (const Vec2 junction : routeOnScreen(*this)) {
        if (const auto blocked = junctionBehindHedge(*this)) {
            const Vec2 before = centerOf("walker");
            tap(*blocked);
            wait(300ms);
            tap(junction);
            wait(400ms);
            EXPECT_EQ(centerOf("walker"), before);
            expected.push_back("gameKO");
        }
        tap(junction);
        wait(350ms);
        expected.push_back("gameOK");
    }
    expected.back() = "gameIterationOK";
    EXPECT_THAT(expected, testing::Contains("gameKO"));
    EXPECT_EQ(events, expected);
}

TEST_F(TrafficLightsTest, AnyGridIsFittedIntoItsBox) {
    enterChanged("trafficlights",
                 [](XmlNode game) { game.child("puzzles").child("puzzle").setProperty("rows", "6"); });
    pressPlayButton();
    const auto cells = findAll("cell.png");
    const Bounds drawn = cells.front()->contentBounds().united(cells.back()->contentBounds());
    EXPECT_EQ(drawn.size(), Size(500, 600));
    EXPECT_EQ(drawn.center(), find("game")->localToContent(Vec2{690 - 666, 552 - 480}));
}

TEST(MazeSize, IsRefusedWhenItWouldFillTheMemory) {
    Random random;
    EXPECT_THROW(Maze::generate(30000, 30000, random, Log()), Error);
}

TEST_F(TrafficLightsTest, ReportsBadData) {
    expectEachReported("trafficlights", {{"walls", without("walls")}, {"objects", without("objects")}});
    const Change oneRow = [](XmlNode game) {
        game.child("puzzles").child("puzzle").setProperty("rows", "1");
    };
    for (const auto& [complaint, change] :
         {BadData{"at least 2 rows", oneRow}, {"no puzzle", without("puzzles")}}) {
        enterChanged("trafficlights", change);
        pressPlayButton();
        expectErrorAndWayBack("trafficlights", complaint);
    }
}

} // namespace
} // namespace daybook::direction
