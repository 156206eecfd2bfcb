/*
 * Judges a board and picks the computer's cell without keeping any state: boards come in by
 * reference, chance through the Random passed in. chooseComputersCell builds on isAboutToWin and
 * falls back to findRandomFreeSquare, and an empty optional means that no cell fits.
 */
#include "core/booksystem/sceneitems/games/boardgames/tictactoeboard.hpp"

#include "engine/base/random.hpp"

#include <algorithm>

namespace daybook::boardgames {
namespace {

constexpr ThreeCells kLines[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                 {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

auto countMarks(const Board& board, const ThreeCells& line, Side side) {
    return std::count_if(line.begin(), line.end(), [&](int cell) { return board[cell] == side; });
}

std::optional<int> anyOf(const std::vector<int>& cells, Random& random) {
    return cells.empty() ? std::nullopt : std::optional(random.pick(cells));
}

} // namespace

std::optional<Win> findWin(const Board& board) {
    for (const ThreeCells& line : kLines)
        for (const Side side : {Side::User, Side::Computer})
            if (countMarks(board, line, side) == kColumns)
                return Win{side, line};
    return std::nullopt;
}

std::vector<int> freeCells(const Board& board) {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell)
        if (!board[cell])
            cells.push_back(cell);
    return cells;
}

std::optional<int> isAboutToWin(const Board& board, Side side, Random& random) {
    std::vector<int> cells;
    // With one side on 0, 1, 5 and 8, cell 2 ends both the top row and the right column, so it is
    // listed twice.
    for (const ThreeCells& line : kLines)
        for (const int cell : line)
            if (!board[cell] && countMarks(board, line, side) == kColumns - 1)
                cells.push_back(cell);
    return anyOf(cells, random);
}

std::optional<int> findRandomFreeSquare(const Board& board, Random& random) {
    return anyOf(freeCells(board), random);
}

std::optional<int> chooseComputersCell(const Board& board, int accuracy, Random& random) {
    // Winning comes before blocking, with a fresh draw for each. At an accuracy of 70 both are
    // overlooked in 0.3 * 0.3 = 9 per cent of moves, though the random cell may still hit.
    for (const Side side : {Side::Computer, Side::User})
        if (random.between(1, 100) <= accuracy)
            if (const auto cell = isAboutToWin(board, side, random))
                return cell;
    return findRandomFreeSquare(board, random);
}

} // namespace daybook::boardgames
