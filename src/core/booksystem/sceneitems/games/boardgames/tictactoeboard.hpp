// The rules of noughts and crosses, and how the computer plays it. Cells count from 0, row by row.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace daybook {
class Random;
}

namespace daybook::boardgames {

enum class Side { User, Computer };

inline constexpr int kColumns = 3;
inline constexpr int kCells = kColumns * kColumns;

using Board = std::array<std::optional<Side>, kCells>;
using ThreeCells = std::array<int, kColumns>;

struct Win {
    Side winner;
    ThreeCells cells;
};

constexpr Side opponentOf(Side side) {
    return side == Side::User ? Side::Computer : Side::User;
}

std::optional<Win> findWin(const Board& board);
std::vector<int> freeCells(const Board& board);

/// A free cell that completes a line of that side. One that completes two is twice as likely.
std::optional<int> isAboutToWin(const Board& board, Side side, Random& random);
std::optional<int> findRandomFreeSquare(const Board& board, Random& random);
/// With a chance of `accuracy` per cent the computer sees its own win, and with the same chance the user's.
/// Nothing on a full board.
std::optional<int> chooseComputersCell(const Board& board, int accuracy, Random& random);

} // namespace daybook::boardgames
