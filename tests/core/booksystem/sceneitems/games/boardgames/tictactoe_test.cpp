#include "core/booksystem/sceneitems/games/boardgames/tictactoe.hpp"

#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/tictactoe.hpp"

namespace daybook::boardgames {
namespace {

/// "o" is the user and "x" the computer.
Board boardOf(std::string_view cells) {
    Board board;
    for (int cell = 0; cell < kCells; ++cell)
        if (cells[cell] != '.')
            board[cell] = cells[cell] == 'o' ? Side::User : Side::Computer;
    return board;
}

std::map<int, int> countChoices(std::string_view cells, int accuracy) {
    Random random;
    std::map<int, int> counts;
    for (int i = 0; i < 1200; ++i)
        ++counts[chooseComputersCell(boardOf(cells), accuracy, random).value_or(-1)];
    return counts;
}

TEST(TicTacToeRules, EveryLineWinsAndNothingElse) {
    for (const char* cells : {"ooo......", "...ooo...", "......ooo", "o..o..o..", ".o..o..o.", "..o..o..o",
                              "o...o...o", "..o.o.o.."})
        EXPECT_TRUE(findWin(boardOf(cells))) << cells;
    for (const char* cells : {".........", "..ooo....", "oxooxxxoo"})
        EXPECT_FALSE(findWin(boardOf(cells))) << cells;
}

TEST(TicTacToeRules, TheComputerWinsBeforeItBlocksAndIsAsSharpAsItIsTold) {
    EXPECT_EQ(countChoices("oo.xx.o..", 100)[5], 1200);
    EXPECT_EQ(countChoices("oo..x....", 100)[2], 1200);
    EXPECT_NEAR(countChoices("oo..x....", 50)[2], 700, 60);
    EXPECT_NEAR(countChoices("oo..x....", 0)[2], 200, 50);
    EXPECT_EQ(countChoices("oxooxxxoo", 100)[-1], 1200);

    // The top-left cell completes a row and a column, the middle one only a diagonal.
    auto forked = countChoices(".xxx.oxo.", 100);
    EXPECT_NEAR(forked[0], 800, 60);
    EXPECT_EQ(forked[0] + forked[4], 1200);
}

class TicTacToeTest : public BookGameTest {
protected:
    TicTacToeTest() : BookGameTest("night") {}

    void playForTwo(std::initializer_list<int> cells) {
        app().kept<Players>().gNumPlayers = 2;
        enterGame("night", "tictactoe");
        for (const int cell : cells)
            tapSquare(*this, cell);
    }

    bool showsHint() { return !findAll<Hint>().empty(); }
};

TEST_F(TicTacToeTest, IsWonAndReplayed) {
    enterGame("night", "tictactoe");
    EXPECT_TRUE(heard("speech/en/tictactoe.mp3"));
    EXPECT_TRUE(showsHint());
    playTicTacToe(*this);
    EXPECT_TRUE(heard("tictactoe_1.mp3"));
    EXPECT_TRUE(isCompleted("night", "tictactoe"));

    pressReplay();
    EXPECT_EQ(boardOnScreen(*this), Board{});
    EXPECT_FALSE(showsHint());
    tapSquare(*this, 4);
    expectSilenceAfterLeaving();
}

TEST_F(TicTacToeTest, TapsOutOfTurnOrOnAMarkDoNothing) {
    enterGame("night", "tictactoe");
    tapSquare(*this, 4);
    tapSquare(*this, 0);
    wait(1200ms);
    EXPECT_EQ(boardOnScreen(*this), boardOf("....o...."));
    tap(waitFor("cross.png", 400ms));
    tapSquare(*this, 4);
    wait(2s);
    EXPECT_EQ(findAll("nought.png").size(), 1U);
    EXPECT_EQ(findAll("cross.png").size(), 1U);
}

TEST_F(TicTacToeTest, CarelessPlayIsADefeat) {
    enterChanged("tictactoe", [](XmlNode game) {
        for (XmlNode puzzle : game.child("puzzles").children())
            puzzle.setProperty("computeraccuracy", "100");
    });
    for (int move = 0; move < 50 && !findWin(boardOnScreen(*this)); ++move) {
        for (const int cell : {1, 3, 5, 7, 0, 2, 6, 8, 4})
            tapSquare(*this, cell);
        wait(1600ms);
    }
    waitForDefeat();
    EXPECT_TRUE(heard("tictactoe_2.mp3"));
    const auto line = findWin(boardOnScreen(*this)).value().cells;
    EXPECT_EQ(boardOnScreen(*this)[line[0]], Side::Computer);
    EXPECT_EQ(findAll("nought.png").at(0)->alpha, 0.5);
}

TEST_F(TicTacToeTest, ADrawCoversTheScreenAndStartsAgain) {
    playForTwo({0, 1, 2, 4, 3, 5, 7, 6, 8});
    EXPECT_EQ(boardOnScreen(*this), boardOf("oxooxxxoo"));
    waitForSound("tictactoe_3.mp3", 1100ms);
    snap("draw");
    EXPECT_NEAR(centerOf(findText("O = X\nA draw!\nOnce more!")).y, screenCenter().y, 20);
    wait(3100ms);
    EXPECT_FALSE(shows("defeattext"));
    EXPECT_EQ(boardOnScreen(*this), Board{});
    EXPECT_FALSE(isCompleted("night", "tictactoe"));
}

TEST_F(TicTacToeTest, TheFirstOfTwoPlayersWinsWithoutCompletingTheGame) {
    playForTwo({0, 3, 1, 4, 2, 5});
    EXPECT_EQ(boardOnScreen(*this), boardOf("oooxx...."));
    wait(1100ms);
    snap("won");
    EXPECT_TRUE(showsText("You win!"));
    EXPECT_EQ(findAll("nought.png").size(), 4U);
    wait(3100ms);
    EXPECT_EQ(boardOnScreen(*this), Board{});
    EXPECT_EQ(overlay(), "");
}

TEST_F(TicTacToeTest, BadDataIsReported) {
    expectEachReported("tictactoe", {{"board>", without("board")},
                                     {"usercounter", without("usercounter")},
                                     {"drawtext", without("drawtext")},
                                     {"no puzzle", without("puzzles")}});
}

} // namespace
} // namespace daybook::boardgames
