// Plays noughts and crosses from the marks on the slate.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/tictactoeboard.hpp"
#include "support/journey.hpp"

namespace daybook {

boardgames::Board boardOnScreen(AppTest& test);
void tapSquare(AppTest& test, int cell);

/// Never loses, and plays on after a draw until it has won.
void playTicTacToe(JourneyTest& test);

} // namespace daybook
