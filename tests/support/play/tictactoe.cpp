/*
 * Reads the marks from the screen before each move, searches the game to its end for the best
 * square and taps it. The loop goes on past drawn boards until a win shows or the move limit is
 * reached.
 */
#include "support/play/tictactoe.hpp"

namespace daybook {

using namespace boardgames;

namespace {

constexpr int kMostMoves = 200;

struct Move {
    int cell = 0;
    /// 1 when it wins against the best replies, 0 when it draws, -1 when it loses.
    int worth = -2;
};

// Tries the free cells in turn on its own copy of the board. A reply's worth is negated, since
// what wins for the opponent (1) loses here (-1). The starting -2 lies below any real worth, so
// the first cell tried is accepted, even a losing one.
Move bestMove(Board board, Side side) {
    Move best;
    for (const int cell : freeCells(board)) {
        board[cell] = side;
        const bool isFull = freeCells(board).empty();
        const int worth = findWin(board) ? 1 : isFull ? 0 : -bestMove(board, opponentOf(side)).worth;
        board[cell].reset();
        if (worth > best.worth)
            best = {cell, worth};
        if (best.worth == 1)
            break;
    }
    return best;
}

} // namespace

Board boardOnScreen(AppTest& test) {
    const auto squares = test.findAll("square");
    Board board;
    for (const auto& [file, side] : {std::pair{"nought.png", Side::User}, {"cross.png", Side::Computer}})
        for (const auto& mark : test.findAll(file))
            for (int cell = 0; cell < kCells; ++cell)
                if (squares.at(cell)->contentBounds().contains(test.centerOf(mark)))
                    board[cell] = side;
    return board;
}

void tapSquare(AppTest& test, int cell) {
    test.tap(test.findAll("square").at(cell));
}

void playTicTacToe(JourneyTest& test) {
    test.snap("start");
    for (int move = 0; move < kMostMoves && !findWin(boardOnScreen(test)); ++move) {
        const Board board = boardOnScreen(test);
        // Empty after a draw: then nothing is tapped, and the loop waits for a new board.
        const auto vacant = freeCells(board);
        // A corner is the opening that leaves the most room for mistakes.
        if (!vacant.empty())
            tapSquare(test, vacant.size() == kCells ? 0 : bestMove(board, Side::User).cell);
        test.wait(700ms);
        test.snap("move");
        test.wait(1s);
    }
    test.waitForVictory();
}

} // namespace daybook
