// The fixture of the night book's games.
#pragma once

#include "core/booksystem/sceneitems/games/bookgametest.hpp"

namespace daybook {

class NightBookTest : public BookGameTest {
protected:
    NightBookTest() : BookGameTest("night") {}
};

} // namespace daybook
